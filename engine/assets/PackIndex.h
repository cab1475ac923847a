#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds a pack entry by the name a caller asks for. In order: the full entry
// path, ignoring case, with or without its extension; then, for a name without
// folders, the bare file name, with or without its extension. When several
// entries answer to one name, the first in pack order wins.
class PackIndex {
public:
    PackIndex() = default;
    explicit PackIndex(std::vector<std::string> entryPaths);

    std::optional<std::size_t> Find(std::string_view name) const;
    // The entry path for a name, or null.
    const std::string* Resolve(std::string_view name) const;
    const std::vector<std::string>& Paths() const { return paths_; }
    std::size_t Size() const { return paths_.size(); }

    static std::string Lower(std::string_view text);
    // Removes the extension of the last path part only: a/b.c/d.png -> a/b.c/d.
    static std::string_view WithoutExtension(std::string_view path);
    static std::string_view FileName(std::string_view path);

private:
    using Map = std::unordered_map<std::string, std::size_t>;
    static std::optional<std::size_t> Lookup(const Map& map, const std::string& key);

    std::vector<std::string> paths_;
    Map full_, fullStem_, name_, nameStem_;
};

}  // namespace engine
