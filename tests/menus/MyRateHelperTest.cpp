/*
 * Checks when RateApplication queues a rating prompt. The decision depends on three inputs that
 * each case sets afresh: the stored offer count, the logical wins in the record and a stored rated
 * version. Where a prompt is queued, running the queue must also raise the stored count.
 */
#include "menus/MyRateHelper.h"
#include "support/GameServiceFixture.h"

#include "framework/MyStackHelper.h"
#include "framework/MyStateManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Spider::MyStateManager;

class MyRateHelperTest : public spider::testing::GameServiceFixture {
protected:
    void Wins(int n) {
        // The wins sit in one kind of game only, so the others add nothing to the total.
        Record().statistics_datas = std::vector<StatisticsData>(4);
        (*Record().statistics_datas)[2].win_number_logic = n;
    }
};

TEST_F(MyRateHelperTest, ThePromptIsOfferedAtFourTenAndTwentyWinsThenNever) {
    struct Case {
        int offered;  // the stored count; -1 for none stored
        int wins;
        bool rated;
        bool queued;
    };
    const std::vector<Case> cases = {
        {-1, 3, false, false}, {-1, 4, false, true}, {0, 4, true, false},   {1, 9, false, false},
        {1, 10, false, true},  {2, 19, false, false}, {2, 20, false, true}, {3, 500, false, false},
        {-7, 4, false, true},  // a count below 0 counts as none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offered " << c.offered << ", " << c.wins << " wins");
        MyStackHelper::ClearStack();
        MyStateManager::DeleteAll();
        // With -1 the key stays absent, which is a different start from a stored 0.
        if (c.offered != -1) MyStateManager::SetInt(MyRateHelper::kOfferCountKey, c.offered);
        if (c.rated) MyStateManager::SetString(MyRateHelper::kRatedVersionKey, "0.9.0");
        Wins(c.wins);
        EXPECT_EQ(MyRateHelper::RateApplication(), c.queued);
        EXPECT_EQ(MyStackHelper::GetStackMethods().size(), c.queued ? 1u : 0u);
        if (!c.queued) continue;
        MyStackHelper::UpdateStack();
        // The count goes up when the step runs. A stored 2 becomes 3; a stored -7 is first lifted
        // to 0 and becomes 1, like an absent one.
        EXPECT_EQ(MyStateManager::GetInt(MyRateHelper::kOfferCountKey), std::max(0, c.offered) + 1);
    }
}

}  // namespace
