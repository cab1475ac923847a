#pragma once
#include "engine/assets/AssetContainer.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// The resources that ship with the program (the build's "Resources/" folder).
// They are named by their path below that folder without the extension
// ("builds_local", "ui/icon"), ignoring case; when two files share a name the
// one whose kind fits the asked type is taken. Only files found when the
// folder was scanned can be loaded, so a name can never reach outside it.
class BuiltinResources : public AssetContainer {
public:
    BuiltinResources() = default;  // empty
    explicit BuiltinResources(std::string folder);

    // The resource path a looked-up file name stands for: a leading
    // "Resources/" is removed, then everything up to and including the first
    // "/Resources/", then the extension of the last part.
    static std::string ResourcePathFor(std::string_view fileName);

    const std::string& Folder() const { return folder_; }

    std::optional<std::string> Resolve(std::string_view name) const override;
    std::optional<std::vector<std::uint8_t>> ReadEntry(const std::string& entryPath) override;
    std::vector<std::string> GetAllAssetNames() const override;
    std::shared_ptr<void> LoadAsset(std::string_view name, AssetType type) override;

    template <typename T>
    std::shared_ptr<T> Load(std::string_view resourcePath) {
        return std::static_pointer_cast<T>(LoadAsset(resourcePath, AssetTypeOf<T>::kType));
    }

private:
    const std::vector<std::string>* Candidates(std::string_view name) const;

    std::string folder_;
    std::vector<std::string> files_;                       // relative paths, sorted
    std::map<std::string, std::vector<std::string>> byStem_;  // lower-case path without extension
    std::map<std::string, std::string> byPath_;             // lower-case full path
};

}  // namespace engine
