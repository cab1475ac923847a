#include "engine/assets/AssetPack.h"

#include "engine/assets/PackHash.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <zip.h>

namespace engine {

std::shared_ptr<AssetPack> AssetPack::LoadFromFile(const std::string& path) {
    std::string name(PackIndex::FileName(path));
    if (!Files::Exists(path)) {
        Log::Warning("pack " + path + " does not exist");
        return nullptr;
    }
    auto bytes = Files::ReadBytes(path);
    if (!bytes) return nullptr;
    return LoadFromMemory(std::move(*bytes), name);
}

std::shared_ptr<AssetPack> AssetPack::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    std::shared_ptr<AssetPack> pack(new AssetPack(std::move(name), std::move(bytes)));
    if (!pack->Open()) return nullptr;
    return pack;
}

std::shared_ptr<AssetPack> AssetPack::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name,
                                                     const std::string& expectedHash) {
    std::string actual = PackHash::Of(bytes);
    if (!PackHash::Matches(actual, expectedHash)) {
        Log::Error("pack " + name + " refused: hash mismatch (expected " + expectedHash + ", got " + actual + ")");
        return nullptr;
    }
    return LoadFromMemory(std::move(bytes), std::move(name));
}

AssetPack::AssetPack(std::string name, std::vector<std::uint8_t> bytes)
    : name_(std::move(name)), hash_(PackHash::Of(bytes)), bytes_(std::move(bytes)) {}

AssetPack::~AssetPack() { Unload(); }

bool AssetPack::Open() {
    if (bytes_.empty()) {
        // libzip would take no bytes for an empty archive; a pack file always has its end record.
        Log::Error("pack " + name_ + " is not a valid pack: the file is empty");
        return false;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(bytes_.empty() ? nullptr : bytes_.data(), bytes_.size(), 0, &error);
    if (src) zip_ = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip_) {
        Log::Error("pack " + name_ + " is not a valid pack: " + zip_error_strerror(&error));
        if (src) zip_source_free(src);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);

    std::vector<std::string> paths;
    zip_int64_t count = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(zip_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        std::string path = raw ? raw : "";
        if (!path.empty() && path.back() == '/') continue;  // a folder record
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

std::optional<std::string> AssetPack::Resolve(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const std::string* path = index_.Resolve(name);
    if (!path) return std::nullopt;
    return *path;
}

std::optional<std::vector<std::uint8_t>> AssetPack::ReadEntry(const std::string& entryPath) {
    std::lock_guard lock(mutex_);
    if (!zip_) return std::nullopt;
    auto found = zipIndexOf_.find(entryPath);
    if (found == zipIndexOf_.end()) return std::nullopt;
    const zip_uint64_t index = found->second;
    zip_stat_t st;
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
    const std::string fileError = zip_file_strerror(file);
    zip_fclose(file);
    if (n != static_cast<zip_int64_t>(out.size()) || tail != 0) {
        Log::Error("pack " + name_ + ": entry " + entryPath + " is damaged: " + fileError);
        return std::nullopt;
    }
    return out;
}

void AssetPack::Unload() {
    std::lock_guard lock(mutex_);
    if (zip_) {
        zip_discard(zip_);
        zip_ = nullptr;
    }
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
