// The stored settings file as it is read at start: whatever it holds, the
// store opens, and a store that opened saves a file that opens again.
#include "FuzzSupport.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

#include <filesystem>

using engine::KeyValueStore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const std::string folder = spider::fuzz::ScratchFolder() + "/settings";
    std::filesystem::remove_all(folder);
    const std::string path = folder + "/" + KeyValueStore::kFileName;
    FUZZ_CHECK(engine::Files::ReplaceWhole(path, spider::fuzz::Text(data, size)));

    KeyValueStore store(path);
    if (!store.MovedAsidePath().empty()) {
        FUZZ_CHECK(store.Count() == 0);
        return 0;
    }
    store.GetString("a");
    store.GetInt("a");
    store.GetFloat("a");
    store.SetString("fuzz", "x");
    const std::size_t count = store.Count();
    FUZZ_CHECK(store.Save());

    KeyValueStore reopened(path);
    FUZZ_CHECK(reopened.MovedAsidePath().empty());
    FUZZ_CHECK(reopened.Count() == count);
    FUZZ_CHECK(reopened.GetString("fuzz") == "x");
    return 0;
}
