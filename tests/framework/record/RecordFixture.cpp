/*
 * Gives record tests their own stored settings and fills records with distinct values.
 * Construction keeps the application facts, sets the test version, drops any held record and opens
 * a platform on the temporary folder; destruction puts the facts back. FillRecord and Fill call
 * each other, so nested records, list entries and optional-like fields are filled by type too.
 */
#include "RecordFixture.h"

#include "engine/core/Base64.h"

#include <type_traits>

namespace spider::test {
namespace {

template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};

// std::vector<bool> hands out proxies, not bool&.
void Fill(std::vector<bool>& field, int) { field = {true, false, true}; }

// Declared ahead because FillRecord calls it for types such as int, for which only names visible
// at the template's definition are found.
template <typename T>
void Fill(T& field, int n);

template <typename R>
void FillRecord(R& record, int n) {
    // Numbering is local to each call: from 0 the first field gets 1 (an int becomes 1001), and a
    // nested record in field 3 numbers its own fields from 4.
    R::ForEachField(record, [&n](const char*, auto& field) { Fill(field, ++n); });
}

template <typename T>
void Fill(T& field, int n) {
    if constexpr (std::is_same_v<T, bool>) {
        field = !field;
    } else if constexpr (std::is_same_v<T, int>) {
        field = 1000 + n;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        field = 638'000'000'000'000'000 + n;
    } else if constexpr (std::is_same_v<T, float>) {
        field = 0.1f + static_cast<float>(n);
    } else if constexpr (std::is_same_v<T, std::string>) {
        field = "field " + std::to_string(n) + " ü";
    } else if constexpr (std::is_enum_v<T>) {
        field = static_cast<T>(2);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<Date>>) {
        field = std::make_shared<Date>(engine::DateTime(2024, 2, 29));
    } else if constexpr (IsList<T>::value) {
        field.resize(2);
        Fill(field[0], n);
        Fill(field[1], n + 1);
    } else if constexpr (Tarnwick::Helpers::Record<T>) {
        FillRecord(field, n);
    } else {
        field.emplace();
        Fill(*field, n);
    }
}

}  // namespace

RecordFixture::RecordFixture() : previousFacts_(engine::Application::Facts()) {
    auto facts = previousFacts_;
    facts.version = "2.5.0";
    engine::Application::Configure(facts);
    GameData::Unload();
    Open();
}

RecordFixture::~RecordFixture() {
    GameData::Unload();
    // Cleared here because platform_ is freed only after this body, which would leave the current
    // pointer dangling.
    engine::Platform::SetCurrent(nullptr);
    engine::Application::Configure(previousFacts_);
}

void RecordFixture::Open() {
    platform_ = engine::Platform::CreateScripted(folder.Path());
    engine::Platform::SetCurrent(platform_.get());
}

void RecordFixture::Restart() {
    // Saving comes first, since the platform made by Open sees only what reached the folder.
    ASSERT_TRUE(Store().Save());
    GameData::Unload();
    engine::Platform::SetCurrent(nullptr);
    platform_.reset();
    Open();
}

void RecordFixture::StoreJson(const std::string& json) { Store().SetString(kKey, engine::Base64::Encode(json)); }

void FillEveryField(GameData& record) { FillRecord(record, 0); }

}  // namespace spider::test
