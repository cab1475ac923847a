#pragma once
#include "engine/assets/AssetContainer.h"
#include "engine/assets/PackIndex.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct zip;
struct zip_source;

namespace engine {

// A loaded asset pack: a zip archive held in memory, with its index. Loading
// checks the whole archive; a pack that is truncated, not a zip, or holds an
// entry path that is absolute or contains ".." does not load.
class AssetPack : public AssetContainer {
public:
    // Entries larger than this are refused when read (a damaged or hostile pack).
    static constexpr std::uint64_t kMaxEntrySize = 256ull * 1024 * 1024;

    // The pack's name is the file name ("local.assetbundle").
    static std::shared_ptr<AssetPack> LoadFromFile(const std::string& path);
    static std::shared_ptr<AssetPack> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name);
    // Loads only when the bytes match `expectedHash` (PackHash form).
    static std::shared_ptr<AssetPack> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name,
                                                     const std::string& expectedHash);

    ~AssetPack() override;
    AssetPack(const AssetPack&) = delete;
    AssetPack& operator=(const AssetPack&) = delete;

    const std::string& name() const { return name_; }
    // The hash of the pack's bytes, as the manifest writes it.
    const std::string& Hash() const { return hash_; }
    const PackIndex& Index() const { return index_; }

    std::optional<std::string> Resolve(std::string_view name) const override;
    std::optional<std::vector<std::uint8_t>> ReadEntry(const std::string& entryPath) override;
    std::vector<std::string> GetAllAssetNames() const override { return index_.Paths(); }

    // Drops the archive and the decode cache; assets already handed out stay
    // valid for whoever holds them. Later lookups find nothing.
    void Unload();
    bool IsLoaded() const;

private:
    AssetPack(std::string name, std::vector<std::uint8_t> bytes);
    bool Open();

    std::string name_;
    std::string hash_;
    std::vector<std::uint8_t> bytes_;
    zip* zip_ = nullptr;
    PackIndex index_;
    std::unordered_map<std::string, std::uint64_t> zipIndexOf_;  // entry path -> archive index
};

}  // namespace engine
