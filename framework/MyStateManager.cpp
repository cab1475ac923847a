/*
 * Passes typed reads, writes and deletions of settings straight to the platform's key-value store,
 * with keys and values unchanged and no state of its own. The setters and deletions return
 * nothing; only Save reports a result, so a caller that must know its values reached the disk has
 * to check it.
 */
#include "framework/MyStateManager.h"

#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"

namespace Spider {
namespace {

// Looked up on each call, so no reference to one platform's store is kept.
engine::KeyValueStore& Store() { return engine::Platform::Current().settings(); }

}  // namespace

float MyStateManager::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
int MyStateManager::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
std::string MyStateManager::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
void MyStateManager::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void MyStateManager::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void MyStateManager::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
bool MyStateManager::HasKey(const std::string& key) { return Store().HasKey(key); }
void MyStateManager::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void MyStateManager::DeleteAll() { Store().DeleteAll(); }
engine::Result<> MyStateManager::Save() { return Store().Save(); }

}  // namespace Spider
