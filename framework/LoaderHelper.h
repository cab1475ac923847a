#pragma once
#include "engine/assets/AssetContainer.h"
#include "framework/SingletonBehaviour.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tarnwick::Helpers {

// The one asset lookup by name: loaded packs first, in load order, then the
// built-in resources. This is its least form; pack loading and the broad
// lookups come with the asset framework. A component service of its own
// (Get), though the lookup itself needs no instance.
class LoaderHelper : public SingletonBehaviour<LoaderHelper> {
public:
    template <typename T>
    static std::shared_ptr<T> GetAsset(std::string_view fileName) {
        std::string name;
        engine::AssetContainer* holder = Holder(fileName, name);
        return holder ? holder->LoadAsset<T>(name) : nullptr;
    }

private:
    // The container to load `fileName` from, and the name to load it by
    // there; null when the name is empty.
    static engine::AssetContainer* Holder(std::string_view fileName, std::string& name);
};

}  // namespace Tarnwick::Helpers
