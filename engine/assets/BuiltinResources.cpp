/*
 * Serves the files below one folder as assets by name, ignoring case. The constructor scans the
 * folder once and fills a sorted list and two maps, one by full path and one by path without
 * extension. Lookups try the full path first and then the other map, and a file's bytes are read
 * when ReadEntry is called. Files added after the scan are not found.
 */
#include "engine/assets/BuiltinResources.h"

#include "engine/assets/PackIndex.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace engine {

BuiltinResources::BuiltinResources(std::string folder) : folder_(std::move(folder)) {
    const std::string prefix = folder_ + "/";
    for (const auto& full : Files::ListFilesRecursive(folder_)) {
        if (full.compare(0, prefix.size(), prefix) != 0) continue;
        std::string relative = full.substr(prefix.size());
        if (!Files::IsSafeRelativePath(relative)) continue;
        files_.push_back(relative);
    }
    // Sorted before the maps are filled, so files sharing a stem are listed in path order and, of
    // two paths differing only in case, byPath_ keeps the first.
    std::sort(files_.begin(), files_.end());
    for (const auto& relative : files_) {
        const std::string lower = PackIndex::Lower(relative);
        byStem_[std::string(PackIndex::WithoutExtension(lower))].push_back(relative);
        byPath_.emplace(lower, relative);
    }
}

std::string BuiltinResources::ResourcePathFor(std::string_view fileName) {
    std::string name(fileName);
    const std::string lead = "Resources/";
    if (name.compare(0, lead.size(), lead) == 0) name.erase(0, lead.size());
    const std::string inner = "/Resources/";
    // "Assets/Resources/ui/icon.png" becomes "ui/icon.png" here and "ui/icon" below.
    if (auto at = name.find(inner); at != std::string::npos) name.erase(0, at + inner.size());
    return std::string(PackIndex::WithoutExtension(name));
}

const std::vector<std::string>* BuiltinResources::Candidates(std::string_view name) const {
    auto it = byStem_.find(PackIndex::Lower(name));
    return it == byStem_.end() ? nullptr : &it->second;
}

std::optional<std::string> BuiltinResources::Resolve(std::string_view name) const {
    if (auto exact = byPath_.find(PackIndex::Lower(name)); exact != byPath_.end()) return exact->second;
    const auto* candidates = Candidates(name);
    if (!candidates) return std::nullopt;
    // A stem enters the map together with its first path, so the list is not empty.
    return candidates->front();
}

std::shared_ptr<void> BuiltinResources::LoadAsset(std::string_view name, AssetType type) {
    if (auto exact = byPath_.find(PackIndex::Lower(name)); exact != byPath_.end()) {
        // A full path names one file, so its kind is not compared with the type here.
        return LoadEntry(exact->second, type);
    }
    const auto* candidates = Candidates(name);
    if (!candidates) return nullptr;
    for (const auto& path : *candidates) {
        if (TypeAcceptsKind(type, KindOfPath(path))) return LoadEntry(path, type);
    }
    return nullptr;
}

std::optional<std::vector<std::uint8_t>> BuiltinResources::ReadEntry(const std::string& entryPath) {
    auto known = byPath_.find(PackIndex::Lower(entryPath));
    if (known == byPath_.end()) return std::nullopt;
    // Joined from the spelling found by the scan, not the caller's, which may differ in case.
    auto joined = Files::JoinInside(folder_, known->second);
    if (!joined || !Files::Exists(*joined)) return std::nullopt;
    return Files::ReadBytes(*joined);
}

std::vector<std::string> BuiltinResources::GetAllAssetNames() const { return files_; }

}  // namespace engine
