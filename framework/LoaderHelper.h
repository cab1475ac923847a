#pragma once
#include "engine/assets/AssetContainer.h"
#include "framework/SingletonBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Helpers {

// The one asset lookup by name: loaded packs first, in load order, then the
// built-in resources. A component service of its own (Get), though the
// lookups need no instance. Main thread only.
class LoaderHelper : public SingletonBehaviour<LoaderHelper> {
public:
    // The first loaded pack that holds the name decides, even when its asset
    // there is not a T (then none); a template name without extension gets
    // ".prefab".
    template <typename T>
    static std::shared_ptr<T> GetAsset(std::string_view fileName) {
        return std::static_pointer_cast<T>(Find(fileName, engine::AssetTypeOf<T>::kType));
    }
    // As GetAsset, but a pack that does not hold the name is also searched
    // for an asset naming the same file (a bare name finds a longer path).
    template <typename T>
    static std::shared_ptr<T> GetAssetByBroad(std::string_view fileName) {
        return std::static_pointer_cast<T>(FindBroad(fileName, engine::AssetTypeOf<T>::kType));
    }
    // Only in the loaded packs named by `bundles`, in that order.
    template <typename T>
    static std::shared_ptr<T> GetAsset(const std::vector<std::string>& bundles, std::string_view fileName) {
        return std::static_pointer_cast<T>(FindIn(bundles, fileName, engine::AssetTypeOf<T>::kType));
    }

    static std::shared_ptr<void> Find(std::string_view fileName, engine::AssetType type);
    static std::shared_ptr<void> FindBroad(std::string_view fileName, engine::AssetType type);
    static std::shared_ptr<void> FindIn(const std::vector<std::string>& bundles, std::string_view fileName,
                                        engine::AssetType type);

    static bool IsAssetInMemory(const std::string& fileName);
    // Only names ending in ".assetbundle" unload a pack. Assets already taken
    // stay valid either way: whoever holds one shares it.
    static void UnloadAsset(const std::string& fileName, bool unloadAllLoadedObjects);

    // Loads each named pack (plain file names below the pack root) through
    // its pack task (loaded, else the data folder, the shipped files, the
    // content server) and calls back once when all are loaded. Never with an
    // empty list; never while a pack can be neither read nor fetched.
    static void LoadBundles(const std::vector<std::string>& bundles, const std::function<void()>& callAction);

private:
    static bool IsLoaded(const std::string& bundle);
};

}  // namespace Tarnwick::Helpers
