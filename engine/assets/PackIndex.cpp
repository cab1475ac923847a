/*
 * Answers name lookups from four hash tables that the constructor fills once from the entry paths.
 * Each table maps a lower-cased key to a position in paths_, which keeps the original spelling.
 * Find tries the tables from the most exact key to the loosest, and Resolve turns the position it
 * gets back into the stored path.
 */
#include "engine/assets/PackIndex.h"

namespace engine {

PackIndex::PackIndex(std::vector<std::string> entryPaths) : paths_(std::move(entryPaths)) {
    full_.reserve(paths_.size());
    fullStem_.reserve(paths_.size());
    name_.reserve(paths_.size());
    nameStem_.reserve(paths_.size());
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        const std::string lower = Lower(paths_[i]);
        // emplace keeps the first entry for a key.
        full_.emplace(lower, i);
        fullStem_.emplace(std::string(WithoutExtension(lower)), i);
        std::string_view name = FileName(lower);
        name_.emplace(std::string(name), i);
        nameStem_.emplace(std::string(WithoutExtension(name)), i);
    }
}

std::optional<std::size_t> PackIndex::Lookup(const Map& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

std::optional<std::size_t> PackIndex::Find(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    const std::string lower = Lower(name);
    if (auto i = Lookup(full_, lower)) return i;
    if (auto i = Lookup(fullStem_, lower)) return i;
    // A name with a folder never falls back to its last part: "x/icon.png" does not find
    // "y/icon.png".
    if (lower.find('/') != std::string::npos) return std::nullopt;
    if (auto i = Lookup(name_, lower)) return i;
    return Lookup(nameStem_, lower);
}

const std::string* PackIndex::Resolve(std::string_view name) const {
    auto i = Find(name);
    // The pointer leads into paths_, so it is good only while this index lives and is not assigned
    // to.
    return i ? &paths_[*i] : nullptr;
}

std::string PackIndex::Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only ASCII letters change, whatever the locale, so the bytes of UTF-8 characters pass
        // through untouched.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string_view PackIndex::FileName(std::string_view path) {
    auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view PackIndex::WithoutExtension(std::string_view path) {
    std::string_view name = FileName(path);
    auto dot = name.find_last_of('.');
    // A leading dot is part of the name, not the start of an extension: ".mat" stays whole.
    if (dot == std::string_view::npos || dot == 0) return path;
    // For "a/b.c/d.png" the name is "d.png" with its dot at 1, so 5 - 1 = 4 of 11 characters go.
    return path.substr(0, path.size() - (name.size() - dot));
}

}  // namespace engine
