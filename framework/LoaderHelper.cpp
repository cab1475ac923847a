/*
 * Resolves asset names against the loaded packs and then the built-in resources, and loads or
 * removes whole packs. The lookups differ in how they match a name and in whether a failed load
 * ends the search. LoadBundles starts one task for each pack, and a shared listener checks the
 * registry after each result until the whole list is there. The pack registry is the state that
 * all of these work on, so its order decides which pack wins.
 */
#include "framework/LoaderHelper.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackManifest.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/PackRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "framework/FileHelper.h"
#include "framework/tasks/AssetBundleTask.h"
#include "ui_kit/PlatformHelper.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Tarnwick::Helpers {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Only a dot after the last slash counts: "ui.v2/panel" has no extension, "ui/panel.prefab" has
// one.
bool HasExtension(std::string_view name) {
    const auto slash = name.find_last_of('/');
    const auto dot = name.rfind('.');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

std::string LookupName(std::string_view fileName, engine::AssetType type) {
    std::string name(fileName);
    if (type == engine::AssetType::Template && !HasExtension(name)) name += ".prefab";
    return name;
}

std::shared_ptr<void> FromResources(const std::string& name, engine::AssetType type) {
    return engine::Platform::Current().resources().LoadAsset(engine::BuiltinResources::ResourcePathFor(name), type);
}

// The first asset of the pack naming the same file, loaded as `type`.
std::shared_ptr<void> FromSameFile(engine::AssetPack& pack, const std::string& name, engine::AssetType type) {
    for (const auto& entry : pack.GetAllAssetNames())
        if (FileHelper::IsSameFile(entry, name)) return pack.LoadEntry(entry, type);
    return nullptr;
}

}  // namespace

std::shared_ptr<void> LoaderHelper::Find(std::string_view fileName, engine::AssetType type) {
    if (fileName.empty()) return nullptr;
    const std::string name = LookupName(fileName, type);
    // The registry keeps every loaded pack alive until it is removed.
    for (const auto& pack : engine::PackRegistry::Global().All())
        if (pack->Contains(name)) return pack->LoadAsset(name, type);
    return FromResources(name, type);
}

std::shared_ptr<void> LoaderHelper::FindBroad(std::string_view fileName, engine::AssetType type) {
    const std::string name = LookupName(fileName, type);
    for (const auto& pack : engine::PackRegistry::Global().All()) {
        if (pack->Contains(name)) return pack->LoadAsset(name, type);
        // Unlike the exact match above, a null here lets the search go on to the next pack.
        if (auto found = FromSameFile(*pack, name, type)) return found;
    }
    return FromResources(name, type);
}

// The order of bundles outranks load order, and a pack whose matching entry does not load is
// passed over. Neither ".prefab" nor the built-in resources come into play here.
std::shared_ptr<void> LoaderHelper::FindIn(const std::vector<std::string>& bundles, std::string_view fileName,
                                           engine::AssetType type) {
    const std::string name(fileName);
    const auto packs = engine::PackRegistry::Global().All();
    for (const auto& bundle : bundles)
        for (const auto& pack : packs)
            if (FileHelper::IsSameFile(pack->name(), bundle))
                if (auto found = FromSameFile(*pack, name, type)) return found;
    return nullptr;
}

// Tests the name as given, without adding ".prefab"; the resources are asked for the bare file
// name.
bool LoaderHelper::IsAssetInMemory(const std::string& fileName) {
    for (const auto& pack : engine::PackRegistry::Global().All())
        if (pack->Contains(fileName)) return true;
    return engine::Platform::Current().resources().Contains(FileHelper::GetFileNameWithoutExtension(fileName));
}

void LoaderHelper::UnloadAsset(const std::string& fileName, bool /*unloadAllLoadedObjects*/) {
    // The ending is compared without regard to case.
    if (Lower(fileName).ends_with(".assetbundle") == false) return;
    auto& registry = engine::PackRegistry::Global();
    for (const auto& pack : registry.All()) {
        if (!FileHelper::IsSameFile(pack->name(), fileName)) continue;
        // At most one pack is removed, and the loop ends here rather than walking on over a
        // registry that has just changed.
        registry.Remove(pack->name());
        return;
    }
}

void LoaderHelper::LoadBundles(const std::vector<std::string>& bundles, const std::function<void()>& callAction) {
    if (bundles.empty()) return;
    // Shared by the listeners of every task of this call; the callback runs once.
    auto pending = std::make_shared<std::function<void()>>(callAction);
    auto listener = [bundles, pending](Tasks::BaseTask* task, const std::shared_ptr<engine::AssetPack>& pack) {
        // A task's object is destroyed only once it has delivered a pack; after a null result it
        // stays.
        if (pack) engine::Object::Destroy(task->gameObject());
        // With packs a and b, the listener for a finds b not yet loaded and leaves; the one for b
        // then passes. An empty *pending means the callback has already run, or that none was
        // given.
        if (!*pending || !std::all_of(bundles.begin(), bundles.end(), IsLoaded)) return;
        // Emptied before the call, so a listener that runs during the callback cannot start it
        // again.
        const auto call = std::exchange(*pending, nullptr);
        call();
    };
    for (const auto& bundle : bundles) {
        // A file below the pack folders: a plain name cannot lead out of them.
        if (!engine::AssetPackManifest::IsPlainPackName(bundle)) {
            // A refused name gets no task but stays in the listener's list, so the callback still
            // waits for a pack of that name.
            engine::Log::Warning("pack name refused (not a plain file name): " + engine::Log::Printable(bundle));
            continue;
        }
        const std::string path = Platform::PlatformHelper::GetBundleRootPath() + "/" + bundle;
        if (auto* task = Tasks::AssetBundleTask::Create(path, Tasks::DownloadStyle::ReadOrDownload))
            task->AddListener(listener);
    }
}

bool LoaderHelper::IsLoaded(const std::string& bundle) {
    for (const auto& pack : engine::PackRegistry::Global().All())
        if (FileHelper::IsSameFile(pack->name(), bundle)) return true;
    return false;
}

}  // namespace Tarnwick::Helpers
