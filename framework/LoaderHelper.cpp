#include "framework/LoaderHelper.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/PackRegistry.h"
#include "engine/platform/Platform.h"

namespace Tarnwick::Helpers {

engine::AssetContainer* LoaderHelper::Holder(std::string_view fileName, std::string& name) {
    if (fileName.empty()) return nullptr;
    name = fileName;
    // The registry keeps every loaded pack alive until it is removed.
    for (const auto& pack : engine::PackRegistry::Global().All())
        if (pack->Contains(fileName)) return pack.get();
    name = engine::BuiltinResources::ResourcePathFor(fileName);
    return &engine::Platform::Current().resources();
}

}  // namespace Tarnwick::Helpers
