/*
 * Collects entries in a sorted map and turns them into a zip archive in memory through libzip. The
 * Add overloads and AddFile all end in the one that checks the path. Build creates a memory
 * buffer, adds each entry with fixed metadata, closes the archive to write it, and reads the
 * buffer back. WriteTo runs Build and touches the disk only when the result differs from the file
 * there.
 */
#include "engine/assets/PackWriter.h"

#include "engine/core/Log.h"
#include "engine/assets/PackIndex.h"
#include "engine/storage/Files.h"

#include <zip.h>

namespace engine {
namespace {

// 1980-01-01 00:00:00, the first moment a zip timestamp can hold.
constexpr zip_uint16_t kDosTime = 0;
// The year since 1980 sits from bit 9, the month from bit 5 and the day below: 0, 1 and 1 give 33.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;

// Tells by extension, ignoring case, whether the content is already compressed; AddEntry then
// stores it, as deflating again would gain little.
bool IsPrecompressed(const std::string& path) {
    static const char* kinds[] = {".png", ".jpg", ".jpeg", ".ogg", ".mp3", ".zip", ".assetbundle"};
    const std::string lower = PackIndex::Lower(PackIndex::FileName(path));
    for (const char* ext : kinds) {
        const std::string e(ext);
        if (lower.size() >= e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0) return true;
    }
    return false;
}

std::optional<std::vector<std::uint8_t>> ReadSource(zip_source_t* src) {
    zip_stat_t st;
    // The size counts only when its valid flag is set, and it must be known before the buffer is
    // allocated.
    if (zip_source_stat(src, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(src) != 0) return std::nullopt;
    std::vector<std::uint8_t> out(st.size);
    zip_int64_t n = out.empty() ? 0 : zip_source_read(src, out.data(), out.size());
    zip_source_close(src);
    // A short read or an error (-1) gives nullopt, never a truncated archive.
    if (n != static_cast<zip_int64_t>(out.size())) return std::nullopt;
    return out;
}

bool AddEntry(zip_t* zip, const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The last argument, 0, leaves the memory with the caller. libzip reads it only in zip_close,
    // so the bytes must stay in place until then; Build passes references into entries_.
    zip_source_t* src = zip_source_buffer(zip, bytes.empty() ? nullptr : bytes.data(), bytes.size(), 0);
    if (!src) return false;
    zip_int64_t index = zip_file_add(zip, path.c_str(), src, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // A successful zip_file_add takes over the source; after a failed one it is still ours to
        // free.
        zip_source_free(src);
        return false;
    }
    auto i = static_cast<zip_uint64_t>(index);
    const bool store = IsPrecompressed(path);
    // Deflate runs at level 9. The Unix mode fills the upper 16 bits of the attributes: a regular
    // file with permissions 0644.
    return zip_set_file_compression(zip, i, store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, store ? 0 : 9) == 0 &&
           zip_file_set_dostime(zip, i, kDosTime, kDosDate, 0) == 0 &&
           zip_file_set_external_attributes(zip, i, 0, ZIP_OPSYS_UNIX, 0100644u << 16) == 0;
}

}  // namespace

bool PackWriter::Add(const std::string& entryPath, std::vector<std::uint8_t> bytes) {
    if (!Files::IsSafeRelativePath(entryPath)) {
        Log::Error("pack entry refused: '" + entryPath + "' is not a plain relative path");
        return false;
    }
    // A second Add for the same path replaces the earlier bytes.
    entries_[entryPath] = std::move(bytes);
    return true;
}

bool PackWriter::Add(const std::string& entryPath, const std::string& text) {
    return Add(entryPath, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool PackWriter::AddFile(const std::string& entryPath, const std::string& sourceFile) {
    if (!Files::Exists(sourceFile)) {
        Log::Error("pack entry " + entryPath + ": missing source file " + sourceFile);
        return false;
    }
    auto bytes = Files::ReadBytes(sourceFile);
    if (!bytes) return false;
    return Add(entryPath, std::move(*bytes));
}

std::optional<std::vector<std::uint8_t>> PackWriter::Build() const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (!zip) {
        Log::Error(std::string("pack writer: ") + zip_error_strerror(&error));
        // The archive did not open, so it never took over the buffer and we free it here.
        if (buffer) zip_source_free(buffer);
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_error_fini(&error);
    // zip_close and zip_discard each release the archive's reference to the buffer. This extra one
    // keeps it alive for ReadSource, and each path below gives it back with zip_source_free.
    zip_source_keep(buffer);
    bool ok = true;
    // After the first failure the && skips the remaining entries, so zip_strerror still tells of
    // that one.
    for (const auto& [path, bytes] : entries_) ok = ok && AddEntry(zip, path, bytes);
    if (!ok) {
        Log::Error(std::string("pack writer: ") + zip_strerror(zip));
        zip_discard(zip);
        zip_source_free(buffer);
        return std::nullopt;
    }
    if (zip_close(zip) != 0) {
        Log::Error(std::string("pack writer: ") + zip_strerror(zip));
        // A failed zip_close leaves the archive open, so it must still be discarded, after its
        // error text has been read.
        zip_discard(zip);
        zip_source_free(buffer);
        return std::nullopt;
    }
    auto out = entries_.empty() ? std::optional<std::vector<std::uint8_t>>() : ReadSource(buffer);
    zip_source_free(buffer);
    if (entries_.empty()) {
        // libzip writes nothing for an empty archive; an empty pack is just the end record.
        out = std::vector<std::uint8_t>{0x50, 0x4b, 0x05, 0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    if (!out) Log::Error("pack writer: cannot read the built archive");
    return out;
}

PackWriter::WriteResult PackWriter::WriteTo(const std::string& path) const {
    auto bytes = Build();
    if (!bytes) return WriteResult::Failed;
    if (Files::Exists(path)) {
        auto old = Files::ReadBytes(path);
        // If the old file cannot be read, the code goes on and replaces it.
        if (old && *old == *bytes) return WriteResult::Unchanged;
    }
    auto written = Files::ReplaceWhole(path, *bytes);
    if (!written) Log::Error("pack writer: " + written.error().message);
    return written ? WriteResult::Written : WriteResult::Failed;
}

}  // namespace engine
