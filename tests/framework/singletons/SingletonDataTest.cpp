#include "ConfigFixture.h"

#include "engine/core/Base64.h"
#include "framework/SingletonData.h"

#include <string>

using Tarnwick::Helpers::RecordJson;
using Tarnwick::Helpers::SingletonData;

namespace {

// One record type per test, each a fresh singleton stored under the same key
// "Progress" (template arguments are no part of a type's name).
template <int N>
struct Progress : SingletonData<Progress<N>> {
    std::string title = "fresh";
    int wins = 0;
};
template <int N>
void to_json(RecordJson& j, const Progress<N>& p) {
    j = {{"title", p.title}, {"wins", p.wins}};
}
template <int N>
void from_json(const RecordJson& j, Progress<N>& p) {
    p.title = j.value("title", p.title);
    p.wins = j.value("wins", p.wins);
}

class SingletonDataTest : public spider::testing::ConfigFixture {};

TEST_F(SingletonDataTest, StartsFreshAndIsStoredUnderItsTypeNameAsBase64OfItsJson) {
    auto record = Progress<1>::Get();
    EXPECT_EQ(record->title, "fresh");
    EXPECT_EQ(Progress<1>::Get(), record);
    EXPECT_FALSE(Settings().HasKey("Progress")) << "written before FlushData";
    record->wins = 3;
    record->FlushData();
    EXPECT_EQ(engine::Base64::DecodeToString(Settings().GetString("Progress")), R"({"title":"fresh","wins":3})");
    auto reread = Progress<2>::Get();
    EXPECT_EQ(reread->wins, 3);
}

TEST_F(SingletonDataTest, MissingMembersKeepTheirDefaults) {
    Settings().SetString("Progress", engine::Base64::Encode(R"({"wins":5})"));
    auto record = Progress<3>::Get();
    EXPECT_EQ(record->title, "fresh");
    EXPECT_EQ(record->wins, 5);
}

// Stored text that does not read (no Base64, no JSON, the wrong kinds of
// values) gives a new record, and the old text is kept aside, so the next
// FlushData loses nothing.
TEST_F(SingletonDataTest, UnreadableStoredTextGivesAFreshRecordAndIsKeptAside) {
    const std::string unreadable[] = {"not base64!", engine::Base64::Encode("{\"wins\":"),
                                      engine::Base64::Encode(R"({"wins":"many"})")};
    // Each kept under a side key of its own: a second bad value loses not the first.
    auto check = [&](const std::string& stored, const std::string& aside, auto record) {
        EXPECT_EQ(record->wins, 0) << stored;
        EXPECT_EQ(Settings().GetString(aside), stored);
        record->FlushData();
        EXPECT_EQ(Settings().GetString(aside), stored);
    };
    Settings().SetString("Progress", unreadable[0]);
    check(unreadable[0], "Progress.corrupt-1", Progress<4>::Get());
    Settings().SetString("Progress", unreadable[1]);
    check(unreadable[1], "Progress.corrupt-2", Progress<5>::Get());
    Settings().SetString("Progress", unreadable[2]);
    check(unreadable[2], "Progress.corrupt-3", Progress<6>::Get());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
}

}  // namespace
