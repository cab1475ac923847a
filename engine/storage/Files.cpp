/*
 * Reads, replaces, appends, lists and renames files given by path, reporting failures through
 * return values instead of exceptions in the usual case. Both ReplaceWhole overloads end in
 * ReplaceBytes, which fills a temporary file, syncs it and renames it over the target. Both
 * readers share ReadWhole, and both listings share SortedEntries. Nothing is cached between calls,
 * so each answer reflects the disk at that moment. JoinInside checks the text of a relative path
 * before it is joined to a folder.
 */
#include "engine/storage/Files.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

// write may take fewer bytes than asked. If 4 of 10 are taken, data moves on by 4 and the loop
// repeats with 6; a signal before anything was written just retries. On false, errno still holds
// the reason for the caller.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename changes the folder, not the file, so the folder needs its own fsync for the new name to
// survive a power loss. By now the replacement has happened, so a failure here is not reported.
void SyncFolderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

Error IoError(const std::string& what, const std::string& why) { return Error{ErrorCode::Io, what + ": " + why}; }

Result<> EnsureFolderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty()) return {};
    return Files::CreateDirectories(folder);
}

// The order matters: the data is synced before the rename, so the final name does not come to
// point at content that is still unwritten. The temporary file sits in the target's own folder,
// which keeps the rename within one file system, where it is atomic.
Result<> ReplaceBytes(const std::string& path, const char* data, std::size_t size) {
    if (auto folder = EnsureFolderOf(path); !folder) return folder;
    const std::string temp = Files::TemporaryPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return IoError("cannot write " + temp, ErrnoText());
    bool ok = WriteAll(fd, data, size) && ::fsync(fd) == 0;
    // Taken before close, which may overwrite errno.
    std::string error = ok ? "" : ErrnoText();
    ::close(fd);
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = ErrnoText();
    }
    // The target has not been touched on this path; only the temporary file is removed.
    if (!ok) {
        ::unlink(temp.c_str());
        return IoError("cannot replace " + path, error);
    }
    SyncFolderOf(path);
    return {};
}

// Container needs resize and data over one-byte elements, as std::string and a byte vector have.
// The size comes from seeking to the end, and a file that shrinks before the read makes the stream
// fail, giving nullopt and not a padded result.
template <typename Container>
std::optional<Container> ReadWhole(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return Container{};
    std::ifstream in(path, std::ios::binary);
    // Opening a folder as a stream can succeed on Linux, hence the separate check for a regular
    // file.
    if (!in || !fs::is_regular_file(path, ec)) {
        Log::Warning("cannot read " + path);
        return std::nullopt;
    }
    Container out;
    in.seekg(0, std::ios::end);
    auto size = in.tellg();
    if (size < 0) {
        Log::Warning("cannot read " + path);
        return std::nullopt;
    }
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<std::size_t>(size));
    if (size > 0) in.read(reinterpret_cast<char*>(out.data()), size);
    if (!in) {
        Log::Warning("cannot read " + path);
        return std::nullopt;
    }
    return out;
}

std::vector<std::string> SortedEntries(const std::string& folder, bool wantFolders) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, so an entry whose type cannot be read is left out without ending
        // the loop, which stops on ec.
        std::error_code typeEc;
        bool isFolder = it->is_directory(typeEc);
        bool isFile = it->is_regular_file(typeEc);
        if ((wantFolders && isFolder) || (!wantFolders && isFile)) out.push_back(it->path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

std::optional<std::string> Files::ReadText(const std::string& path) { return ReadWhole<std::string>(path); }

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::string& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

Result<> Files::ReplaceWhole(const std::string& path, std::string_view content) {
    return ReplaceBytes(path, content.data(), content.size());
}

Result<> Files::ReplaceWhole(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return ReplaceBytes(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Adds in place, without a temporary file. O_APPEND puts each write at the current end of the
// file, even if another process has made it longer meanwhile.
Result<> Files::AppendText(const std::string& path, std::string_view content) {
    if (auto folder = EnsureFolderOf(path); !folder) return folder;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return IoError("cannot append to " + path, ErrnoText());
    bool ok = WriteAll(fd, content.data(), content.size());
    std::string error = ok ? "" : ErrnoText();
    ::close(fd);
    if (!ok) return IoError("cannot append to " + path, error);
    return {};
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

Result<> Files::CreateDirectories(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return {};
    fs::create_directories(path, ec);
    // An error is ignored if the folder exists after all, for instance because another process
    // made it in between.
    if (ec && !fs::is_directory(path)) return IoError("cannot create the folder " + path, ec.message());
    return {};
}

// Judged by the outcome: a file that was already missing counts as deleted, while a folder with
// content stays and gives false.
bool Files::Delete(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return !fs::exists(path, ec);
}

std::vector<std::string> Files::ListFiles(const std::string& folder) { return SortedEntries(folder, false); }

// Sorting applies within each folder and not to the whole list: "z.txt" comes before "a/b.txt",
// because a folder's own files go first.
std::vector<std::string> Files::ListFilesRecursive(const std::string& folder) {
    std::vector<std::string> out = SortedEntries(folder, false);
    for (const auto& sub : SortedEntries(folder, true)) {
        auto inner = ListFilesRecursive(sub);
        out.insert(out.end(), inner.begin(), inner.end());
    }
    return out;
}

std::string Files::MoveAside(const std::string& path) {
    // Takes the first free number: with ".corrupt-1" present the file becomes ".corrupt-2".
    // Earlier copies are kept, and after 999 of them the move is given up. A failed rename ends
    // the search at once.
    for (int n = 1; n < 1000; ++n) {
        std::string target = path + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(target, ec)) continue;
        if (::rename(path.c_str(), target.c_str()) == 0) return target;
        Log::Error("cannot move " + path + " aside: " + ErrnoText());
        return "";
    }
    Log::Error("cannot move " + path + " aside: too many damaged copies");
    return "";
}

bool Files::IsSafeRelativePath(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    if (relative.find('\\') != std::string_view::npos) return false;
    if (relative.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The test is <= so that an empty last part is seen: for "a/" start becomes 2, equal to the
    // size, and the empty part is refused. For "a/b" start goes 0, 2, 4 and the loop ends.
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view part = relative.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Files::JoinInside(const std::string& folder, std::string_view relative) {
    if (!IsSafeRelativePath(relative)) {
        Log::Warning("refused path '" + std::string(relative) + "': it could leave " + folder);
        return std::nullopt;
    }
    // An empty folder adds no slash, since "/" + relative would turn the path into an absolute
    // one.
    if (folder.empty()) return std::string(relative);
    if (folder.back() == '/') return folder + std::string(relative);
    return folder + "/" + std::string(relative);
}

std::string Files::TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

}  // namespace engine
