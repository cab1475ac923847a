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

// A loaded asset pack: a zip archive and its index. Loading reads the
// archive's directory and checks it; a pack that is truncated, not a zip, or
// holds an entry path that is absolute or contains ".." does not load. An
// entry is read (and its checksum checked) when it is asked for: from the file
// for a pack loaded from one, which stays open while the pack is loaded.
class AssetPack : public AssetContainer {
public:
    // Entries larger than this are refused when read (a damaged or hostile pack).
    static constexpr std::uint64_t kMaxEntrySize = 256ull * 1024 * 1024;

    // The pack's name is the file name ("local.assetbundle"). Nothing but the
    // directory is read.
    static std::shared_ptr<AssetPack> LoadFromFile(const std::string& path);
    static std::shared_ptr<AssetPack> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name);
    // Loads only when the bytes match `expectedHash` (PackHash form).
    static std::shared_ptr<AssetPack> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name,
                                                     const std::string& expectedHash);

    ~AssetPack() override;
    AssetPack(const AssetPack&) = delete;
    AssetPack& operator=(const AssetPack&) = delete;

    const std::string& name() const { return name_; }
    // The hash of the pack's bytes, as the manifest writes it. Worked out when
    // first asked (reading a pack file whole), so only a hash check pays for it.
    std::string Hash() const;
    const PackIndex& Index() const { return index_; }

    std::optional<std::string> Resolve(std::string_view name) const override;
    std::optional<std::vector<std::uint8_t>> ReadEntry(const std::string& entryPath) override;
    std::vector<std::string> GetAllAssetNames() const override { return index_.Paths(); }

    // Drops the archive and the decode cache; assets already handed out stay
    // valid for whoever holds them. Later lookups find nothing.
    void Unload();
    bool IsLoaded() const;

private:
    explicit AssetPack(std::string name) : name_(std::move(name)) {}
    // Takes the source, also when it fails.
    bool Open(zip_source* source);
    bool ReadIndex();

    std::string name_;
    std::string path_;                 // a pack read from a file
    std::vector<std::uint8_t> bytes_;  // a pack held in memory
    mutable std::string hash_;
    zip* zip_ = nullptr;
    PackIndex index_;
    std::unordered_map<std::string, std::uint64_t> zipIndexOf_;  // entry path -> archive index
};

}  // namespace engine
