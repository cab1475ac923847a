#pragma once
#include "engine/core/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// File helpers on full paths. Readers treat a missing file as empty; writers
// that replace a file do it atomically (temporary file, fsync, rename), so a
// crash leaves either the old or the new content, never a mix.
class Files {
public:
    // "" when the file does not exist; nullopt when it exists but cannot be read.
    static std::optional<std::string> ReadText(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path);

    // Writers create the folder on the way. A failure (ErrorCode::Io, the
    // path and the system's reason) is returned, not logged; the old file is
    // then untouched.
    static Result<> ReplaceWhole(const std::string& path, std::string_view content);
    static Result<> ReplaceWhole(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static Result<> AppendText(const std::string& path, std::string_view content);

    static bool Exists(const std::string& path);         // a regular file
    static bool DirectoryExists(const std::string& path);
    static Result<> CreateDirectories(const std::string& path);
    static bool Delete(const std::string& path);        // true when gone afterwards

    // Files directly in the folder, sorted by name; empty when it does not exist.
    static std::vector<std::string> ListFiles(const std::string& folder);
    // The folder's own files first, then each sub-folder's (sorted), recursively.
    static std::vector<std::string> ListFilesRecursive(const std::string& folder);

    // Renames a damaged file to "<path>.corrupt-<n>" so a fresh one can be
    // written without losing it. Returns the new path, or "" on failure.
    static std::string MoveAside(const std::string& path);

    // Joins a base folder and a relative path, refusing anything that could
    // leave the folder: absolute paths, "..", backslashes, NUL and empty parts.
    static std::optional<std::string> JoinInside(const std::string& folder, std::string_view relative);
    static bool IsSafeRelativePath(std::string_view relative);

    static std::string TemporaryPathFor(const std::string& path);
};

}  // namespace engine
