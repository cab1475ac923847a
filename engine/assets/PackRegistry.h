#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetPack;

// The loaded packs, in the order they were loaded: the order in which lookups
// search them. One pack per name (ignoring case): a newer copy must replace
// the older one explicitly.
class PackRegistry {
public:
    static PackRegistry& Global();

    // False (with a log line) when a pack of that name is already loaded.
    bool Add(std::shared_ptr<AssetPack> pack);
    // Unloads and forgets the pack; assets already taken from it stay valid.
    bool Remove(std::string_view name);
    std::shared_ptr<AssetPack> Find(std::string_view name) const;
    std::vector<std::shared_ptr<AssetPack>> All() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<AssetPack>> packs_;
};

}  // namespace engine
