#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Builds a pack (a zip archive) whose bytes depend only on its entries:
// entries sorted by path, one fixed timestamp, fixed attributes. The same
// sources therefore always give the same pack hash.
class PackWriter {
public:
    enum class WriteResult { Written, Unchanged, Failed };

    // False (with a log line) for a path that is empty, absolute, holds ".."
    // or a backslash; such entries could not be looked up safely.
    bool Add(const std::string& entryPath, std::vector<std::uint8_t> bytes);
    bool Add(const std::string& entryPath, const std::string& text);
    bool AddFile(const std::string& entryPath, const std::string& sourceFile);

    std::size_t Count() const { return entries_.size(); }
    std::optional<std::vector<std::uint8_t>> Build() const;
    // Replaces `path` atomically, and only when its bytes differ, so an
    // unchanged pack keeps its file time and later build steps do not re-run.
    WriteResult WriteTo(const std::string& path) const;

private:
    std::map<std::string, std::vector<std::uint8_t>> entries_;
};

}  // namespace engine
