/*
 * Joins paths, reads and writes files, splits text into lines and compares asset paths, leaving
 * the disk work to engine::Files. The overloads that take a path and a name join them through
 * Combine and then call the form with one name, so a change there reaches both. Reads go through
 * one local helper that rewords a failure to name the path, while writes pass on the result of
 * engine::Files.
 */
#include "framework/FileHelper.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>

using engine::Files;

namespace Tarnwick::Helpers {
namespace {

// Lowers only A to Z, so the result does not depend on the locale and the bytes of UTF-8 letters
// outside ASCII stay as they are.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

// A path without "/" is its own name, and one ending in "/" has an empty name. The result points
// into the caller's text, which must outlive it.
std::string_view FileName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Both texts already in one case.
bool SameOrEndsInOther(const std::string& a, const std::string& b) {
    // The added "/" makes a match start at a folder boundary: "art/card.png" matches
    // "res/art/card.png" but not "smart/card.png".
    return a == b || a.ends_with("/" + b) || b.ends_with("/" + a);
}

// One pass from the left; replaced text is not looked at again ("///" gives "//").
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // The searched text must not be empty: it would match everywhere and i would never advance.
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, from.size()) == from) {
            out.append(to);
            i += from.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

engine::Result<std::string> Read(const std::string& path) {
    auto text = Files::ReadText(path);
    if (!text) return engine::Error{engine::ErrorCode::Io, "cannot read " + path};
    return std::move(*text);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        // A "\r\n" pair counts as one line end, so "a\r\n\nb" gives "a", "" and "b". At the last
        // character compare looks only at what is left of the text.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace

std::string FileHelper::Combine(const std::string& path, const std::string& fileName) {
    // An empty name gives the path itself, with no "/" added. Otherwise "save" and "save/" both
    // join with "a.txt" to "save/a.txt".
    if (fileName.empty()) return path;
    if (path.empty() || fileName.front() == '/') return fileName;
    return path.back() == '/' ? path + fileName : path + "/" + fileName;
}

engine::Result<> FileHelper::SaveBytes(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    auto written = Files::ReplaceWhole(fileName, bytes);
    if (!written) engine::Log::Warning(written.error().message);
    return written;
}

engine::Result<> FileHelper::SaveBytes(const std::string& path, const std::string& fileName,
                                       const std::vector<std::uint8_t>& bytes) {
    return SaveBytes(Combine(path, fileName), bytes);
}

engine::Result<> FileHelper::SaveLines(const std::string& fileName, const std::vector<std::string>& lines) {
    std::string text;
    // A line that itself holds a line end comes back from ReadAllLines as more than one line.
    for (const auto& line : lines) text.append(line).append("\n");
    return Files::ReplaceWhole(fileName, text);
}

engine::Result<> FileHelper::SaveLines(const std::string& path, const std::string& fileName,
                                       const std::vector<std::string>& lines) {
    return SaveLines(Combine(path, fileName), lines);
}

engine::Result<> FileHelper::SaveText(const std::string& fileName, std::string_view content) {
    return Files::ReplaceWhole(fileName, content);
}

engine::Result<> FileHelper::SaveText(const std::string& path, const std::string& fileName, std::string_view content) {
    return SaveText(Combine(path, fileName), content);
}

engine::Result<> FileHelper::AppendAllText(const std::string& fileName, std::string_view content) {
    return Files::AppendText(fileName, content);
}

engine::Result<> FileHelper::AppendAllText(const std::string& path, const std::string& fileName,
                                           std::string_view content) {
    return AppendAllText(Combine(path, fileName), content);
}

engine::Result<> FileHelper::CreateFile(const std::string& cacheFile) {
    // The check comes first because ReplaceWhole would empty a file that is already there.
    if (Files::Exists(cacheFile)) return {};
    return Files::ReplaceWhole(cacheFile, std::string_view());
}

engine::Result<> FileHelper::CreateDirectory(const std::string& localPath) { return Files::CreateDirectories(localPath); }

std::vector<std::string> FileHelper::GetAllFiles(const std::string& path) { return Files::ListFilesRecursive(path); }

std::vector<std::string> FileHelper::GetFiles(const std::string& path) { return Files::ListFiles(path); }

std::string FileHelper::GetFileNameWithoutExtension(const std::string& path) {
    const auto nameStart = path.size() - FileName(path).size();
    const auto dot = path.rfind('.');
    // A dot before nameStart belongs to a folder: in "a.b/c" the dot is at 1 and the name starts
    // at 4, so the path comes back unchanged. A name whose only dot is its first character loses
    // everything: "a/.cfg" gives "a/".
    return dot == std::string::npos || dot < nameStart ? path : path.substr(0, dot);
}

bool FileHelper::Exists(const std::string& fileName) { return Files::Exists(fileName); }

bool FileHelper::Exists(const std::string& path, const std::string& fileName) { return Exists(Combine(path, fileName)); }

engine::Result<std::string> FileHelper::ReadText(const std::string& fileName) { return Read(fileName); }

engine::Result<std::string> FileHelper::ReadText(const std::string& path, const std::string& fileName) {
    return ReadText(Combine(path, fileName));
}

engine::Result<std::vector<std::string>> FileHelper::ReadAllLines(const std::string& fileName) {
    auto text = Read(fileName);
    if (!text) return text.error();
    return SplitLines(*text);
}

engine::Result<std::vector<std::string>> FileHelper::ReadAllLines(const std::string& path, const std::string& fileName) {
    return ReadAllLines(Combine(path, fileName));
}

bool FileHelper::DeleteFile(const std::string& cacheFile) { return Files::Delete(cacheFile); }

bool FileHelper::IsSameFile(const std::string& path1, const std::string& path2) {
    if (path1 == path2) return true;
    // Paths whose file names differ cannot match below either, so this only spares lowering the
    // full paths.
    if (Lower(FileName(path1)) != Lower(FileName(path2))) return false;
    return SameOrEndsInOther(Lower(path1), Lower(path2));
}

bool FileHelper::IsSameFileOld(const std::string& path1, const std::string& path2) {
    if (path1 == path2) return true;
    if (Lower(FileName(path1)) != Lower(FileName(path2))) return false;
    // Backslashes turn into "/" first, so that a mixed pair is collapsed too: "x\/y/c.png" becomes
    // "x//y/c.png" and then "x/y/c.png".
    auto normal = [](const std::string& path) { return Lower(ReplaceAll(ReplaceAll(path, "\\", "/"), "//", "/")); };
    return SameOrEndsInOther(normal(path1), normal(path2));
}

}  // namespace Tarnwick::Helpers
