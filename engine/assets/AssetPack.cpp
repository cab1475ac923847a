/*
 * Opens a zip archive with libzip, from a file or from bytes held in memory, and hands out its
 * entries by path. The loaders build the pack, create a libzip source and pass it to Open, which
 * opens the archive and lets ReadIndex fill the name index and the map from path to archive index;
 * a failed step gives a null pack. ReadEntry then looks up that map and decompresses one entry per
 * call. Resolve, ReadEntry, Hash, IsLoaded and Unload take mutex_, since they share the archive
 * handle and the tables that Unload empties.
 */
#include "engine/assets/AssetPack.h"

#include "engine/assets/PackHash.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <filesystem>
#include <zip.h>

namespace engine {

namespace {

// libzip would take no bytes as an empty archive; a pack file always has its end record.
std::nullptr_t RefuseEmpty(const std::string& name) {
    Log::Error("pack " + name + " is not a valid pack: the file is empty");
    return nullptr;
}

}  // namespace

std::shared_ptr<AssetPack> AssetPack::LoadFromFile(const std::string& path) {
    if (!Files::Exists(path)) {
        Log::Warning("pack " + path + " does not exist");
        return nullptr;
    }
    std::shared_ptr<AssetPack> pack(new AssetPack(std::string(PackIndex::FileName(path))));
    pack->path_ = path;
    std::error_code ec;
    // A failed size query gives the largest uintmax_t value, not 0, so such a file goes on to
    // libzip instead of being called empty.
    if (std::filesystem::file_size(path, ec) == 0) return RefuseEmpty(pack->name_);
    // The file is opened, and its directory read, by Open.
    zip_source_t* src = zip_source_file_create(path.c_str(), 0, -1, nullptr);
    if (!src || !pack->Open(src)) return nullptr;
    return pack;
}

std::shared_ptr<AssetPack> AssetPack::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    if (bytes.empty()) return RefuseEmpty(name);
    std::shared_ptr<AssetPack> pack(new AssetPack(std::move(name)));
    // The source borrows this buffer (free flag 0), so the bytes must be in the pack before it is
    // made and stay unchanged until the archive is closed.
    pack->bytes_ = std::move(bytes);
    zip_source_t* src = zip_source_buffer_create(pack->bytes_.data(), pack->bytes_.size(), 0, nullptr);
    if (!src || !pack->Open(src)) return nullptr;
    return pack;
}

std::shared_ptr<AssetPack> AssetPack::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name,
                                                     const std::string& expectedHash) {
    std::string actual = PackHash::Of(bytes);
    if (!PackHash::Matches(actual, expectedHash)) {
        Log::Error("pack " + name + " refused: hash mismatch (expected " + expectedHash + ", got " + actual + ")");
        return nullptr;
    }
    auto pack = LoadFromMemory(std::move(bytes), std::move(name));
    // Kept so that Hash() need not work it out again.
    if (pack) pack->hash_ = std::move(actual);
    return pack;
}

AssetPack::~AssetPack() { Unload(); }

bool AssetPack::Open(zip_source_t* src) {
    zip_error_t error;
    zip_error_init(&error);
    zip_ = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip_) {
        Log::Error("pack " + name_ + " is not a valid pack: " + zip_error_strerror(&error));
        // libzip takes the source over only when the open succeeds; after a failure it is still
        // ours to free.
        zip_source_free(src);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    return ReadIndex();
}

bool AssetPack::ReadIndex() {
    std::vector<std::string> paths;
    zip_int64_t count = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(zip_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        std::string path = raw ? raw : "";
        if (!path.empty() && path.back() == '/') continue;  // a folder record
        // One bad path refuses the whole pack; Unload closes the archive and clears the part of
        // the map filled so far.
        if (!Files::IsSafeRelativePath(path)) {
            Log::Error("pack " + name_ + " refused: entry path '" + path + "' is absolute or leaves the pack");
            Unload();
            return false;
        }
        // A repeated path keeps its first entry, as the index does.
        if (zipIndexOf_.emplace(path, static_cast<std::uint64_t>(i)).second) paths.push_back(std::move(path));
    }
    index_ = PackIndex(std::move(paths));
    return true;
}

std::string AssetPack::Hash() const {
    std::lock_guard lock(mutex_);
    // After Unload there is nothing left to hash, so a hash not worked out by then reads as empty;
    // one already known is still returned.
    if (hash_.empty() && zip_) hash_ = path_.empty() ? PackHash::Of(bytes_) : PackHash::OfFile(path_);
    return hash_;
}

std::optional<std::string> AssetPack::Resolve(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const std::string* path = index_.Resolve(name);
    if (!path) return std::nullopt;
    // Copied while the lock is held, because Unload may replace the index the pointer leads into.
    return *path;
}

std::optional<std::vector<std::uint8_t>> AssetPack::ReadEntry(const std::string& entryPath) {
    std::lock_guard lock(mutex_);
    if (!zip_) return std::nullopt;
    auto found = zipIndexOf_.find(entryPath);
    if (found == zipIndexOf_.end()) return std::nullopt;
    const zip_uint64_t index = found->second;
    zip_stat_t st;
    // The stated size is checked before the buffer is allocated from it.
    if (zip_stat_index(zip_, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxEntrySize) {
        Log::Error("pack " + name_ + ": entry " + entryPath + " is damaged or too large");
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(zip_, index, 0);
    if (!file) {
        Log::Error("pack " + name_ + ": cannot open entry " + entryPath + ": " + zip_strerror(zip_));
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(st.size);
    zip_int64_t n = out.empty() ? 0 : zip_fread(file, out.data(), out.size());
    // Reading to the end lets libzip check the CRC.
    std::uint8_t extra;
    zip_int64_t tail = zip_fread(file, &extra, 1);
    // Copied before the close, as the text belongs to the file handle.
    const std::string fileError = zip_file_strerror(file);
    zip_fclose(file);
    // An entry stated as 10 bytes must give n = 10 and then tail = 0; a tail of 1 means more data
    // than stated, and -1 a read or checksum error.
    if (n != static_cast<zip_int64_t>(out.size()) || tail != 0) {
        Log::Error("pack " + name_ + ": entry " + entryPath + " is damaged: " + fileError);
        return std::nullopt;
    }
    return out;
}

void AssetPack::Unload() {
    std::lock_guard lock(mutex_);
    if (zip_) {
        // Closes without writing, and comes before the bytes are released because an in-memory
        // archive still reads from them.
        zip_discard(zip_);
        zip_ = nullptr;
    }
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<std::uint8_t>().swap(bytes_);
    index_ = PackIndex();
    zipIndexOf_.clear();
    ClearCache();
}

bool AssetPack::IsLoaded() const {
    std::lock_guard lock(mutex_);
    return zip_ != nullptr;
}

}  // namespace engine
