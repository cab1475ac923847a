#include "framework/LoaderHelper.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/PackRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildInfo.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"
#include "framework/FileHelper.h"

#include <algorithm>
#include <cctype>

namespace Tarnwick::Helpers {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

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

// A name from a caller or a list that becomes a file below a folder: a file
// name only, so it cannot lead out of that folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string PackPath(const std::string& folder, const std::string& bundle) {
    return folder + "/" + engine::BuildInfo::kPackRoot + "/" + bundle;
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
        if (auto found = FromSameFile(*pack, name, type)) return found;
    }
    return FromResources(name, type);
}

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

bool LoaderHelper::IsAssetInMemory(const std::string& fileName) {
    for (const auto& pack : engine::PackRegistry::Global().All())
        if (pack->Contains(fileName)) return true;
    return engine::Platform::Current().resources().Contains(FileHelper::GetFileNameWithoutExtension(fileName));
}

void LoaderHelper::UnloadAsset(const std::string& fileName, bool /*unloadAllLoadedObjects*/) {
    if (Lower(fileName).ends_with(".assetbundle") == false) return;
    auto& registry = engine::PackRegistry::Global();
    for (const auto& pack : registry.All()) {
        if (!FileHelper::IsSameFile(pack->name(), fileName)) continue;
        registry.Remove(pack->name());
        return;
    }
}

void LoaderHelper::LoadBundles(const std::vector<std::string>& bundles, const std::function<void()>& callAction) {
    if (bundles.empty()) return;
    bool all = true;
    for (const auto& bundle : bundles) all = LoadBundle(bundle) && all;
    if (all && callAction) callAction();
}

bool LoaderHelper::IsLoaded(const std::string& bundle) {
    for (const auto& pack : engine::PackRegistry::Global().All())
        if (FileHelper::IsSameFile(pack->name(), bundle)) return true;
    return false;
}

bool LoaderHelper::LoadBundle(const std::string& bundle) {
    if (IsLoaded(bundle)) return true;
    if (!IsPlainName(bundle)) {
        engine::Log::Warning("pack name refused (not a plain file name): " + bundle);
        return false;
    }
    for (const auto& folder : {engine::Application::persistentDataPath(), engine::Application::streamingAssetsPath()}) {
        const std::string path = PackPath(folder, bundle);
        if (folder.empty() || !engine::Files::Exists(path)) continue;
        if (auto pack = engine::AssetPack::LoadFromFile(path)) return engine::PackRegistry::Global().Add(pack);
        engine::Log::Warning("pack does not load: " + path);
    }
    return DownloadBundleStandIn(bundle);
}

bool LoaderHelper::DownloadBundleStandIn(const std::string& bundle) {
    engine::Log::Warning("pack " + bundle + " is neither loaded nor in " +
                         PackPath(engine::Application::persistentDataPath(), bundle) + " nor in " +
                         PackPath(engine::Application::streamingAssetsPath(), bundle) +
                         ", and packs are not fetched yet");
    return false;
}

}  // namespace Tarnwick::Helpers
