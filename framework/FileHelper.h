#pragma once
#include "engine/core/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Helpers {

// Files and folders as the framework uses them. Writers replace a file whole
// and atomically (the old content stays when a write fails) and make its
// folder on the way; readers give an empty result for a missing file or
// folder. A failure is returned as ErrorCode::Io.
//
// The (path, fileName) forms join the two as Combine does, so a rooted
// fileName replaces path: names from outside must be checked first
// (engine::Files::IsSafeRelativePath).
class FileHelper {
public:
    static std::string Combine(const std::string& path, const std::string& fileName);

    // Also logged as a warning when it fails.
    [[nodiscard]] static engine::Result<> SaveBytes(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
    [[nodiscard]] static engine::Result<> SaveBytes(const std::string& path, const std::string& fileName,
                                                    const std::vector<std::uint8_t>& bytes);
    // Each line followed by a line feed.
    [[nodiscard]] static engine::Result<> SaveLines(const std::string& fileName, const std::vector<std::string>& lines);
    [[nodiscard]] static engine::Result<> SaveLines(const std::string& path, const std::string& fileName,
                                                    const std::vector<std::string>& lines);
    [[nodiscard]] static engine::Result<> SaveText(const std::string& fileName, std::string_view content);
    [[nodiscard]] static engine::Result<> SaveText(const std::string& path, const std::string& fileName,
                                                   std::string_view content);
    [[nodiscard]] static engine::Result<> AppendAllText(const std::string& fileName, std::string_view content);
    [[nodiscard]] static engine::Result<> AppendAllText(const std::string& path, const std::string& fileName,
                                                        std::string_view content);
    // An empty file, unless one is there already.
    [[nodiscard]] static engine::Result<> CreateFile(const std::string& cacheFile);
    [[nodiscard]] static engine::Result<> CreateDirectory(const std::string& localPath);

    // The folder's own files first, then each sub-folder's, recursively.
    static std::vector<std::string> GetAllFiles(const std::string& path);
    static std::vector<std::string> GetFiles(const std::string& path);
    // The extension of the last part removed, folders kept: a/b/c.png gives a/b/c.
    static std::string GetFileNameWithoutExtension(const std::string& path);

    static bool Exists(const std::string& fileName);
    static bool Exists(const std::string& path, const std::string& fileName);
    // "" for a missing file; a file that is there but cannot be read is a failure.
    static engine::Result<std::string> ReadText(const std::string& fileName);
    static engine::Result<std::string> ReadText(const std::string& path, const std::string& fileName);
    // Split at "\r\n", "\n" or "\r"; a last line end makes no empty line.
    static engine::Result<std::vector<std::string>> ReadAllLines(const std::string& fileName);
    static engine::Result<std::vector<std::string>> ReadAllLines(const std::string& path, const std::string& fileName);
    // True when the file is gone afterwards.
    static bool DeleteFile(const std::string& cacheFile);

    // Whether two asset paths name the same file: equal texts, or the same
    // file name (any case) and one path, any case, ending in "/" and the other.
    static bool IsSameFile(const std::string& path1, const std::string& path2);
    // The older test: the same, with "\" read as "/" and doubled "/" collapsed.
    static bool IsSameFileOld(const std::string& path1, const std::string& path2);
};

}  // namespace Tarnwick::Helpers
