#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetPack;

// The pack manifest: every pack of a build with its content hash, in build
// order. It is the entry "assetbundlemanifest" of the manifest pack
// ("Vospel-GooglePlay.assetbundle"), JSON:
//   {"format":"spider-pack-manifest","version":1,
//    "packs":[{"name":"local.assetbundle","hash":"<32 hex digits>"}, ...]}
// Unknown members are ignored. A pack whose name is not a plain file name or
// whose hash is malformed is left out with a log line, so a hostile manifest
// can never name a path.
class AssetPackManifest {
public:
    static constexpr const char* kEntryName = "assetbundlemanifest";
    static constexpr const char* kFormat = "spider-pack-manifest";

    struct Entry {
        std::string name;
        std::string hash;
    };

    // nullopt (with a log line) when the text is not a manifest.
    static std::optional<AssetPackManifest> Parse(std::string_view text);
    static std::optional<AssetPackManifest> FromPack(AssetPack& pack);

    // [A-Za-z0-9._-]+, not "." or "..", no "..": safe to join to a folder.
    static bool IsPlainPackName(std::string_view name);

    void Add(std::string name, std::string hash);
    std::string ToJson() const;

    const std::vector<Entry>& Entries() const { return entries_; }
    std::vector<std::string> GetAllAssetBundles() const;
    // "" when the manifest does not list the pack.
    std::string GetAssetBundleHash(std::string_view name) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
