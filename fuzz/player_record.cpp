// The player record as it is read at start: whatever is stored under its key,
// the record loads, or the value is kept aside as it was and a fresh record
// is used; either way the record then writes and reads back the same. The
// first byte picks the input's form: even, the rest is the record's JSON text
// (stored as Base64, as the game stores it); odd, the rest is the stored
// value itself.
#include "FuzzSupport.h"
#include "framework/GameData.h"

#include "engine/core/Base64.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kKey = GameData::string_game_data;
constexpr const char* kSideKey = "vospel__game_data.corrupt-1";

engine::KeyValueStore& Store() {
    static const auto platform = [] {
        static engine::ManualWallClock clock(engine::DateTime(2024, 3, 5, 13, 5, 0));
        engine::WallClock::SetCurrent(&clock);
        auto made = engine::Platform::CreateScripted();
        engine::Platform::SetCurrent(made.get());
        return made;
    }();
    return platform->settings();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    if (size == 0) return 0;
    const bool asJson = data[0] % 2 == 0;
    const std::string_view rest = spider::fuzz::Text(data + 1, size - 1);
    const std::string stored = asJson ? engine::Base64::Encode(rest) : std::string(rest);

    auto& store = Store();
    store.DeleteAll();
    store.SetString(kKey, stored);
    GameData::Unload();
    const std::string loaded = GameData::Get().ToJsonText();

    if (store.HasKey(kSideKey)) {
        FUZZ_CHECK(store.GetString(kSideKey) == stored);
        FUZZ_CHECK(!store.HasKey(kKey));
        FUZZ_CHECK(loaded == GameData::Fresh().ToJsonText());
    } else {
        FUZZ_CHECK(store.GetString(kKey) == stored);
    }
    // Nothing the JSON parser refuses, nor anything but an object, is read as a record.
    if (asJson && !store.HasKey(kSideKey) && !rest.empty()) {
        const auto tree = nlohmann::json::parse(rest, nullptr, false);
        FUZZ_CHECK(!tree.is_discarded() && tree.is_object());
    }

    GameData::Get().FlushData();
    GameData::Unload();
    FUZZ_CHECK(GameData::Get().ToJsonText() == loaded);
    FUZZ_CHECK(!store.HasKey("vospel__game_data.corrupt-2"));
    return 0;
}
