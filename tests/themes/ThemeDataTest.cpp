/*
 * Takes the theme record through creation, saving, reading back, and the counting of wins and
 * login days, against a small config with known locks. The record is one shared instance, so
 * Unload must come before Instance whenever a fresh read is wanted, and the config pack has to be
 * loaded by then. The stored form is a text under ThemeData::kKey in MyStateManager. Tests set the
 * counters directly to stand just short of a lock and then make the call that reaches it.
 */
#include "themes/ThemeConfigA.h"
#include "themes/ThemeData.h"
#include "support/GameServiceFixture.h"

#include "framework/MyStateManager.h"
#include "framework/ServerHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Spider::ThemeData;

// Two card fronts, two backs, one background; win locks at 3 and 5 wins and
// a login-day lock at 2 days.
constexpr const char* kConfig = R"({
  "frontTypes": [
    {"lockTheme":{"IsLock":false,"lockType":0,"lockCount":0},"name":"Suit_1","Vertical_Position":{"x":-27,"y":47,"z":0},
     "Vertical_Size":{"x":42,"y":42},"IsHadMan":true},
    {"lockTheme":{"IsLock":true,"lockType":1,"lockCount":5},"name":"Suit_2"}
  ],
  "backTypes": [
    {"lockTheme":{"IsLock":false,"lockType":0,"lockCount":0},"name":"poker_back_1"},
    {"lockTheme":{"IsLock":true,"lockType":1,"lockCount":3},"name":"poker_back_2"}
  ],
  "backGroundTypes": [
    {"lockTheme":{"IsLock":true,"lockType":2,"lockCount":2},"name":"play_background_1"}
  ]
})";

class ThemeDataTest : public spider::testing::GameServiceFixture {
protected:
    void SetUp() override {
        GameServiceFixture::SetUp();
        // Drops a record left in memory, so that the first Instance call of the test reads the
        // config loaded next.
        ThemeData::Unload();
        // Pictures are packed for the two win-locked styles only. Their content is a single
        // letter, as these tests need them present and not decodable; play_background_1 gets none,
        // which the login test relies on.
        LoadPack("local.assetbundle", {{"Assets/Builds/local/config/ThemeConfigA.asset", kConfig},
                                       {"Assets/Builds/themes/poker_fronts/Suit_2/black_poker_1.png", "x"},
                                       {"Assets/Builds/themes/poker_backgrounds/poker_back_2.png", "x"}});
    }
    void TearDown() override {
        ThemeData::Unload();
        GameServiceFixture::TearDown();
    }
};

// First means first in the list, locked or not: play_background_1 is taken although its lock asks
// for 2 login days. The date stays null until a login day is counted.
TEST_F(ThemeDataTest, ANewRecordTakesTheFirstStyleOfEachKind) {
    ThemeData& record = ThemeData::Instance();
    EXPECT_EQ(record.FrontType.name, "Suit_1");
    EXPECT_FLOAT_EQ(record.FrontType.Vertical_Position.y, 47);
    EXPECT_TRUE(record.FrontType.IsHadMan);
    EXPECT_EQ(record.BackType.name, "poker_back_1");
    EXPECT_EQ(record.GroundType.name, "play_background_1");
    EXPECT_FALSE(record.date);
}

TEST_F(ThemeDataTest, TheStoredTextKeepsEveryFieldInItsOrder) {
    ThemeData& record = ThemeData::Instance();
    record.win_count = 4;
    record.theme_names = {"poker_back_2"};
    record.ad_number_list = {3, 1};
    record.date = std::make_shared<Date>(2024, 3, 9);
    record.show_reward_button = true;
    record.Save();
    const std::string text = Spider::MyStateManager::GetString(ThemeData::kKey);
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with check; anything else gives npos.
    EXPECT_EQ(text.rfind(R"({"FrontType":{"lockTheme":{"IsLock":false,"lockType":0,"lockCount":0},"name":"Suit_1",)", 0),
              0u)
        << text;
    // The spelling is that of the stored text, rewardVedio_count included; a member stored under
    // another name would not be found.
    const char* order[] = {"\"BackType\"", "\"GroundType\"", "\"win_count\":4", "\"log_count\"", "\"ad_number_list\":[3,1]",
                           "\"date\":{\"year\":2024,\"month\":3,\"day\":9,\"weekDay\":0}", "\"theme_names\"",
                           "\"onePoker_Json\"", "\"rewardVedio_count\"", "\"show_rewardScene_time\"",
                           "\"show_reward_button\":true"};
    std::size_t at = 0;
    for (const char* member : order) {
        // Each search starts where the last member was found, so a member that is present but
        // stands too early fails too.
        const std::size_t found = text.find(member, at);
        ASSERT_NE(found, std::string::npos) << member << " in " << text;
        at = found;
    }

    // Without this, Instance would hand back the record still in memory and nothing would be read
    // from the text. From here on only read is used, not record.
    ThemeData::Unload();
    ThemeData& read = ThemeData::Instance();
    EXPECT_EQ(read.win_count, 4);
    EXPECT_EQ(read.theme_names, std::vector<std::string>{"poker_back_2"});
    ASSERT_TRUE(read.date);
    EXPECT_EQ(read.date->CompareTo(Date(2024, 3, 9)), 0);
    EXPECT_FLOAT_EQ(read.FrontType.Vertical_Size.x, 42);
}

TEST_F(ThemeDataTest, AStoredRecordThatDoesNotReadIsKeptAside) {
    Spider::MyStateManager::SetString(ThemeData::kKey, "{not json");
    EXPECT_EQ(ThemeData::Instance().FrontType.name, "Suit_1");
    // The unreadable text is moved, not copied, and the defaults are not written back in its place
    // just by reading.
    EXPECT_FALSE(Spider::MyStateManager::HasKey(ThemeData::kKey));
    EXPECT_EQ(Spider::MyStateManager::GetString(std::string(ThemeData::kKey) + ".corrupt-1"), "{not json");
}

TEST_F(ThemeDataTest, WinsOpenTheWinLockedStylesOneAtATime) {
    ThemeData& record = ThemeData::Instance();
    // Starts one win short of the first lock. The calls bring the count to 3, which opens
    // poker_back_2, to 4, which opens nothing, and to 5, which opens Suit_2.
    record.win_count = 2;
    auto third = record.AddWinCount();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->name, "poker_back_2");
    // The result comes as a pointer to a common base; the cast shows that the object behind it is
    // a back and not a front.
    EXPECT_TRUE(dynamic_cast<Spider::BackType*>(third.get()));
    EXPECT_EQ(record.win_count, 3);
    EXPECT_FALSE(record.AddWinCount());
    auto fifth = record.AddWinCount();
    ASSERT_TRUE(fifth);
    EXPECT_EQ(fifth->name, "Suit_2");
    EXPECT_EQ(record.theme_names, (std::vector<std::string>{"poker_back_2", "Suit_2"}));
}

TEST_F(ThemeDataTest, AStyleWhosePictureIsNotLoadedIsNotAnnouncedButStaysNamed) {
    // Clearing takes the pictures away along with the config, so the config alone is loaded again
    // before the record is first asked for.
    engine::PackRegistry::Global().Clear();
    LoadPack("local.assetbundle", {{"Assets/Builds/local/config/ThemeConfigA.asset", kConfig}});
    ThemeData& record = ThemeData::Instance();
    record.win_count = 2;
    // The count goes from 2 to 3 and meets the lock of poker_back_2, but null comes back because
    // its picture is missing. The name and the win are kept all the same.
    EXPECT_FALSE(record.AddWinCount());
    EXPECT_EQ(record.theme_names, std::vector<std::string>{"poker_back_2"});
    EXPECT_EQ(record.win_count, 3);
}

TEST_F(ThemeDataTest, LoginDaysCountOnlyWhileConnectedAndOncePerDay) {
    ThemeData& record = ThemeData::Instance();
    auto* server = Tarnwick::Helpers::ServerHelper::Get();
    // Without a connection the call changes nothing: no date is set and no day counted.
    EXPECT_FALSE(record.AddLogCount());
    EXPECT_FALSE(record.date);
    EXPECT_EQ(record.log_count, 0);

    server->IsConnect = true;
    EXPECT_FALSE(record.AddLogCount());  // the first counted day opens nothing
    EXPECT_EQ(record.log_count, 1);
    EXPECT_EQ(record.rewardVedio_count, 20);
    // Moved away from 20 so that a second reset would show. The repeated call on the same day must
    // leave both this 3 and the day count of 1 alone.
    record.rewardVedio_count = 3;
    EXPECT_FALSE(record.AddLogCount());
    EXPECT_EQ(record.log_count, 1);
    EXPECT_EQ(record.rewardVedio_count, 3);

    // A new day takes the count from 1 to 2, which is the lock of play_background_1, and sets
    // rewardVedio_count back to 20.
    SetToday(engine::DateTime(2024, 3, 11, 8, 0, 0));
    server->IsConnect = true;
    // The background style's probe picture is not loaded: counted, not announced.
    EXPECT_FALSE(record.AddLogCount());
    EXPECT_EQ(record.log_count, 2);
    EXPECT_EQ(record.rewardVedio_count, 20);
    EXPECT_EQ(record.date->CompareTo(Date(2024, 3, 11)), 0);
}

}  // namespace
