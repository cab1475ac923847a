/*
 * Reads and writes text settings as Base64 in the platform's key-value store. ReadString finds the
 * stored value and passes it to Decode, keeping an absent value (empty text) apart from an
 * undecodable one (an error); GetString flattens both to empty text. A caller that gets the error
 * can call KeepAside before SetString replaces the value.
 */
#include "framework/PlayerPrefsHelper.h"

#include "engine/core/Base64.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"

#include <string_view>
#include <variant>

namespace Tarnwick::Helpers {
namespace {

engine::KeyValueStore& Store() { return engine::Platform::Current().settings(); }

engine::Error Undecodable(const std::string& key, const std::string& why) {
    return engine::Error{engine::ErrorCode::Invalid, "the stored value of " + key + " " + why};
}

// Only the alphabet and padding: the value was written without white space,
// so a space in it means something else wrote it.
bool IsBase64Text(std::string_view text) {
    for (char c : text) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && !(c >= '0' && c <= '9') && c != '+' && c != '/' && c != '=') return false;
    }
    return true;
}

engine::Result<std::string> Decode(const std::string& key, const std::string& stored) {
    if (stored.empty()) return std::string();
    // The alphabet is checked before decoding, and text that fails it takes the same path as a
    // failed decode.
    auto text = IsBase64Text(stored) ? engine::Base64::DecodeToString(stored) : std::nullopt;
    if (!text) return Undecodable(key, "is not Base64");
    // Well-formed Base64 can hold any bytes: "/w==" decodes to the single byte 0xFF, which is not
    // UTF-8.
    if (!engine::Utf8::IsValid(*text)) return Undecodable(key, "is not UTF-8 text");
    return std::move(*text);
}

}  // namespace

engine::Result<std::string> PlayerPrefsHelper::ReadString(const std::string& key) {
    auto& store = Store();
    // Held until the return, so the value is also decoded under the lock and the pointer into it
    // stays within this scope.
    auto lock = store.LockKey(key);
    auto value = store.Find(key);
    if (!value) return std::string();
    auto stored = std::get_if<std::string>(&*value);
    if (!stored) return Undecodable(key, "is a number, not text");
    return Decode(key, *stored);
}

std::string PlayerPrefsHelper::GetString(const std::string& key) {
    auto text = ReadString(key);
    return text ? std::move(*text) : std::string();
}

void PlayerPrefsHelper::SetString(const std::string& key, const std::string& vaule) {
    auto& store = Store();
    auto lock = store.LockKey(key);
    store.SetString(key, vaule.empty() ? std::string() : engine::Base64::Encode(vaule));
}

std::string PlayerPrefsHelper::KeepAside(const std::string& key) {
    auto& store = Store();
    auto lock = store.LockKey(key);
    return store.MoveAside(key);
}

}  // namespace Tarnwick::Helpers
