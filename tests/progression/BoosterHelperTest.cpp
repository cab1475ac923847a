/*
 * Checks how booster counts are read from the start table, kept in the record, spent, credited and
 * announced to listeners. An id gets its start count from the table when it is first asked for;
 * from then on the number in the record is the one that counts. Rewards go through
 * CollectBoostersByStack, which uses the step queue and calls back when done. The last test
 * follows a won wand through to the label on its button.
 */
#include "framework/MyStackHelper.h"
#include "progression/BoosterHelper.h"
#include "support/GameServiceFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first row ends with a carriage return and the second does not, so the 200 is read correctly
// only if the carriage return does not disturb the number.
constexpr const char* kStartCounts = "id,booster,number\n1,booster_coins,200\r\n2,booster_magic,3\n";

class BoosterHelperTest : public spider::testing::GameServiceFixture {
protected:
    void SetUp() override {
        GameServiceFixture::SetUp();
        LoadPack("config.assetbundle", {{"assets/builds/config/play_boosters.csv", kStartCounts}});
    }
    void TearDown() override {
        // The listeners capture locals of the test bodies by reference, so they must not stay
        // registered after the test. These are the groups used here; a test with a new group has
        // to add it to the list.
        for (int group : {1, 2, 3}) BoosterHelper::RemoveBoosterListener(group);
        GameServiceFixture::TearDown();
    }
};

// StartCount needs just the two texts, so no fixture is used. The suite has its own name because
// GoogleTest does not allow TEST and TEST_F in one suite.
TEST(BoosterStartCountTest, TheFirstLineNamingTheIdGivesItsStartCount) {
    struct Case {
        const char* table;
        const char* id;
        int count;
    };
    const std::vector<Case> cases = {
        {kStartCounts, "booster_coins", 200},
        {kStartCounts, "booster_magic", 3},
        {kStartCounts, "booster_other", 0},
        {"booster,booster_coins,9\n1,booster_coins,5\n", "booster_coins", 5},  // the header is skipped
        {"h\n1,booster_coins\n2,booster_coins,7\n", "booster_coins", 7},      // too few fields
        {"h\n1,booster_coins,many\n2,booster_coins,7\n", "booster_coins", 0}, // the first match decides
        {"h\n1, booster_coins,7\n", "booster_coins", 0},                      // ids compare exactly
        {"", "booster_coins", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(BoosterHelper::StartCount(c.table, c.id), c.count) << c.table;
}

TEST_F(BoosterHelperTest, AnIdGetsItsStartCountOnceAndTheRecordIsTheTruthThen) {
    // A missing list and an empty one both count as "nothing recorded yet".
    EXPECT_FALSE(Record().booster_configs && !Record().booster_configs->empty());
    EXPECT_EQ(BoosterHelper::GetBoosterNumber("booster_coins"), 200);
    ASSERT_EQ(Record().booster_configs->size(), 1u);
    (*Record().booster_configs)[0].number = 17;
    // The table still says 200, so 17 proves that the record is read and not the table.
    EXPECT_EQ(BoosterHelper::GetBoosterNumber("booster_coins"), 17);
    EXPECT_EQ(Record().booster_configs->size(), 1u);
}

TEST_F(BoosterHelperTest, SpendingTheWholeCountIsAllowedAndOneMoreChangesNothing) {
    int told = 0;
    BoosterHelper::AddBoosterListener("booster_coins", 1, [&] { ++told; });
    EXPECT_TRUE(BoosterHelper::UseBooster("booster_coins", 200));
    EXPECT_EQ(BoosterHelper::GetBoosterNumber("booster_coins"), 0);
    EXPECT_EQ(told, 1);
    // A refused use returns false, leaves the count at 0 instead of going below, and tells no
    // listener.
    EXPECT_FALSE(BoosterHelper::UseBooster("booster_coins", 1));
    EXPECT_EQ(BoosterHelper::GetBoosterNumber("booster_coins"), 0);
    EXPECT_EQ(told, 1);
}

TEST_F(BoosterHelperTest, ListenersHearTheirIdAsRegisteredWhenTheChangeBegan) {
    std::vector<std::string> heard;
    // The listener changes the registrations while it is being called. It removes itself and adds
    // "late", which must not hear the change already under way but must hear the next announced
    // one.
    BoosterHelper::AddBoosterListener("booster_coins", 1, [&] {
        heard.push_back("first");
        BoosterHelper::RemoveBoosterListener(1);
        BoosterHelper::AddBoosterListener("booster_coins", 3, [&] { heard.push_back("late"); });
    });
    BoosterHelper::AddBoosterListener("booster_magic", 2, [&] { heard.push_back("magic"); });
    BoosterHelper::RecordBoosterCoins(5, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    // With false the coins are added without telling the listeners, so "late" is heard once after
    // these two calls, not twice.
    BoosterHelper::RecordBoosterCoins(5, false);
    BoosterHelper::RecordBoosterCoins(5, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
    // The quiet change counts too: 200 + 3 * 5 = 215.
    EXPECT_EQ(BoosterHelper::GetBoosterNumber("booster_coins"), 215);
}

TEST_F(BoosterHelperTest, ACollectedRewardIsCreditedAndItsWandsCanBeUsed) {
    Record().magicCount = 1;
    bool done = false;
    // Amounts of 0 or less are skipped. Coins go from 200 to 300; wands go from 3 to 5 with the -4
    // ignored; magicCount gets the same 2 on top of its 1 and ends at 3.
    BoosterHelper::CollectBoostersByStack(
        {{"booster_coins", 0}, {"booster_magic", 2}, {"booster_coins", 100}, {"booster_magic", -4}},
        [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(BoosterHelper::GetBoosterNumber("booster_coins"), 300);
    EXPECT_EQ(BoosterHelper::GetBoosterNumber("booster_magic"), 5);
    EXPECT_EQ(Record().magicCount, 3);
}

TEST_F(BoosterHelperTest, ACollectionTakesThePlaceOfTheWaitingSteps) {
    bool waiting = false;
    // This step would set the flag if it ever ran. The collection must drop it, and the lock as
    // well.
    MyStackHelper::AppendStack([&] { return waiting = true; });
    MyStackHelper::AppendStackLock("animation");
    bool done = false;
    BoosterHelper::CollectBoostersByStack({{"booster_coins", 100}}, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(MyStackHelper::StackLocks().empty());
    EXPECT_EQ(BoosterHelper::GetBoosterNumber("booster_coins"), 300);
}

}  // namespace

#include "progression/StaticBoosterNumberUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Text.h"

namespace {

// An unnamed namespace opened again in the same source is the same namespace, so the fixture from
// above can be used here.
TEST_F(BoosterHelperTest, TheWandButtonShowsTheWandCountAndItsBadgeOnlyWithWands) {
    auto* button = engine::GameObject::Create("booster_magic");
    button->AddComponent<engine::RectTransform>();
    auto* background = engine::GameObject::Create("background");
    background->transform()->SetParent(button->transform(), false);
    auto* label = engine::GameObject::Create("number");
    label->AddComponent<engine::RectTransform>();
    label->transform()->SetParent(button->transform(), false);
    auto* counter = button->AddComponent<StaticBoosterNumberUI>();
    counter->number_label = label->AddComponent<engine::Text>();
    for (int count : {0, 2}) {
        Record().magicCount = count;
        counter->Refresh();
        EXPECT_EQ(counter->number_label->text(), std::to_string(count));
        EXPECT_EQ(background->activeSelf(), count > 0);
    }
    // A won wand is shown at once.
    BoosterHelper::CollectBoostersByStack({{"booster_magic", 1}}, nullptr);
    // Refresh is not called again: collecting the wand takes magicCount from 2 to 3 and has to
    // update the label by itself. The null callback must be accepted.
    EXPECT_EQ(counter->number_label->text(), "3");
}

}  // namespace
