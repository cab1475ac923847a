// The pack index and the path rules. Input: entry paths, one a line, then an
// empty line, then the names to look up (also tried as relative paths).
// Every entry is found by its own path; a name that resolves gives an entry
// of the index; a relative path that joins stays inside its folder.
#include "FuzzSupport.h"
#include "engine/assets/PackIndex.h"
#include "engine/storage/Files.h"

#include <filesystem>

using engine::PackIndex;

namespace {

void CheckJoin(std::string_view relative) {
    const std::string folder = "/data/packs";
    const auto joined = engine::Files::JoinInside(folder, relative);
    FUZZ_CHECK(joined.has_value() == engine::Files::IsSafeRelativePath(relative));
    if (!joined) return;
    const std::string normal = std::filesystem::path(*joined).lexically_normal().string();
    FUZZ_CHECK(normal.rfind(folder + "/", 0) == 0 && normal.size() > folder.size() + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const auto lines = spider::fuzz::Split(spider::fuzz::Text(data, size), '\n');
    std::vector<std::string> paths;
    std::size_t i = 0;
    for (; i < lines.size() && !lines[i].empty(); ++i) paths.emplace_back(lines[i]);
    const PackIndex index(paths);

    for (const std::string& path : paths) {
        const std::string* found = index.Resolve(path);
        FUZZ_CHECK(found && PackIndex::Lower(*found) == PackIndex::Lower(path));
        CheckJoin(path);
    }
    for (++i; i < lines.size(); ++i) {
        const auto found = index.Find(lines[i]);
        FUZZ_CHECK(!found || *found < index.Size());
        PackIndex::WithoutExtension(lines[i]);
        CheckJoin(lines[i]);
    }
    return 0;
}
