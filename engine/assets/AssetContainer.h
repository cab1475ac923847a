#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetDecoders.h"
#include "engine/assets/AssetTypeOf.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Something that holds named entries and turns them into assets: a pack or
// the built-in resources. Each entry is decoded at most once per asset type;
// a failed decode is remembered too, so it is reported once. Decoding goes
// through AssetDecoders.
class AssetContainer {
public:
    virtual ~AssetContainer() = default;

    // The entry path a name stands for, by the container's own name rules.
    virtual std::optional<std::string> Resolve(std::string_view name) const = 0;
    // The bytes of an entry (exact path); nullopt when absent or unreadable.
    virtual std::optional<std::vector<std::uint8_t>> ReadEntry(const std::string& entryPath) = 0;
    virtual std::vector<std::string> GetAllAssetNames() const = 0;

    bool Contains(std::string_view name) const { return Resolve(name).has_value(); }

    // The asset of that name as T; null when the name is absent, the entry is
    // not of a kind T can be made from, or it does not decode.
    template <typename T>
    std::shared_ptr<T> LoadAsset(std::string_view name) {
        return std::static_pointer_cast<T>(LoadAsset(name, AssetTypeOf<T>::kType));
    }
    // The same untyped: the pointer holds the C++ type of `type`.
    virtual std::shared_ptr<void> LoadAsset(std::string_view name, AssetType type);
    std::shared_ptr<void> LoadEntry(const std::string& entryPath, AssetType type);

    void ClearCache();

protected:
    mutable std::recursive_mutex mutex_;

private:
    std::shared_ptr<void> Decode(const std::string& entryPath, AssetType type, const AssetDecoders::Decoder& decode);

    std::map<std::pair<std::string, AssetType>, std::shared_ptr<void>> cache_;
};

}  // namespace engine
