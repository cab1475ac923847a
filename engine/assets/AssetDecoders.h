#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetData.h"
#include "engine/assets/AssetTypeOf.h"

#include <functional>
#include <memory>

namespace engine {

// Which function makes an asset type from an entry's bytes. The asset layer
// knows its own types from the start; a layer above registers the types it
// owns (audio its clips, when the audio system starts), so assets/ includes
// none of them. Sprites are made by the container from their texture.
class AssetDecoders {
public:
    using Decoder = std::function<std::shared_ptr<void>(const AssetData&)>;

    // Replaces any decoder the type had.
    static void Register(AssetType type, Decoder decoder);
    // A decoder of T, under T's asset type.
    template <typename T>
    static void Register(std::shared_ptr<T> (*decode)(const AssetData&)) {
        Register(AssetTypeOf<T>::kType, [decode](const AssetData& data) -> std::shared_ptr<void> { return decode(data); });
    }
    // Empty when nothing is registered for the type.
    static Decoder Find(AssetType type);
};

}  // namespace engine
