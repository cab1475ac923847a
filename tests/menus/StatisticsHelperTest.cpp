/*
 * Checks how played and won games are counted in the record, per kind of game and overall. The
 * current gameType picks the entry of statistics_datas that a call changes, so each test sets it
 * before NewGame2 or LevelCompleted. Tests then read the entries directly and compare them with
 * PlayWinNumber, the total of wins that a reset leaves alone.
 */
#include "menus/StatisticsHelper.h"
#include "support/GameServiceFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

class StatisticsHelperTest : public spider::testing::GameServiceFixture {
protected:
    // The list must exist and hold this index: neither the optional nor the range is checked here.
    StatisticsData& Style(int style) { return (*Record().statistics_datas)[static_cast<std::size_t>(style)]; }

    static SolitaireResult Win(int seconds, int moves, int score) {
        SolitaireResult r;
        r.play_second = seconds;
        r.play_moves = moves;
        r.play_score = score;
        return r;
    }
};

TEST_F(StatisticsHelperTest, AFreshRecordHasNoWinsAndGetsFourZeroedRecords) {
    EXPECT_EQ(StatisticsHelper::PlayWinNumber(), 0);
    ASSERT_TRUE(Record().statistics_datas);
    ASSERT_EQ(Record().statistics_datas->size(), 4u);
    for (int style = 0; style < 4; ++style) {
        EXPECT_EQ(Style(style).statistics_style, style);
        // One sum stands for three checks, which works as long as none of the counts is negative.
        EXPECT_EQ(Style(style).play_number + Style(style).win_number + Style(style).hight_second, 0);
    }
}

TEST_F(StatisticsHelperTest, WinsKeepTheBestTimeMovesAndScoreApart) {
    struct Case {
        SolitaireResult win;
        int hight_second, hight_moves, hight_score, total_seconds;
    };
    // The first win sets the bests; later wins improve each one on its own.
    const std::vector<Case> cases = {
        {Win(300, 120, 900), 300, 120, 900, 300},
        {Win(400, 150, 800), 300, 120, 900, 700},   // slower, more moves, lower score: no best changes
        {Win(500, 100, 950), 300, 100, 950, 1200},  // fewer moves but slower: only moves and score
        {Win(200, 130, 100), 200, 100, 950, 1400},
    };
    Record().gameType = GameType::Normal;
    int wins = 0;
    // The cases build on each other, so their order matters. Time and moves keep the lowest value,
    // score the highest, and total_seconds adds up: 300, 700, 1200, 1400. The last win takes the
    // best time from 300 to 200 but leaves 100 moves and 950 points from the third.
    for (const Case& c : cases) {
        StatisticsHelper::LevelCompleted(c.win);
        ++wins;
        SCOPED_TRACE(wins);
        // GameType::Normal is counted at index 2.
        const StatisticsData& two = Style(2);
        EXPECT_EQ(two.hight_second, c.hight_second);
        EXPECT_EQ(two.hight_moves, c.hight_moves);
        EXPECT_EQ(two.hight_score, c.hight_score);
        EXPECT_EQ(two.total_seconds, c.total_seconds);
        EXPECT_EQ(two.win_number, wins);
        EXPECT_EQ(two.win_number_logic, wins);
    }
    // A win in one kind must not leak into another, while the overall total still sees it.
    EXPECT_EQ(Style(1).win_number, 0);
    EXPECT_EQ(StatisticsHelper::PlayWinNumber(), wins);
}

TEST_F(StatisticsHelperTest, AResetKeepsTheLifetimeWinsAndTheNextWinSetsTheBests) {
    Record().gameType = GameType::Simple;
    StatisticsHelper::LevelCompleted(Win(100, 90, 700));
    StatisticsHelper::LevelCompleted(Win(120, 95, 650));
    Style(1).RestData();
    // The largest int stands for "no best yet", so the next win is lower whatever its time.
    EXPECT_EQ(Style(1).hight_second, std::numeric_limits<int>::max());
    EXPECT_EQ(Style(1).win_number, 0);
    EXPECT_EQ(StatisticsHelper::PlayWinNumber(), 2);  // the prompts it gates do not come back

    StatisticsHelper::LevelCompleted(Win(400, 200, 300));
    // 400 s is slower than the 100 s from before the reset, yet it becomes the best because the
    // old one is gone.
    EXPECT_EQ(Style(1).hight_second, 400);
    EXPECT_EQ(Style(1).hight_moves, 200);
    EXPECT_EQ(Style(1).win_number, 1);
    // The visible count restarts at 1, while the logical one carries on from the two earlier wins:
    // 2 + 1 = 3.
    EXPECT_EQ(Style(1).win_number_logic, 3);
}

TEST_F(StatisticsHelperTest, APlayedGameCountsInItsSuitCountAndOverall) {
    const std::vector<std::pair<GameType, int>> cases = {
        {GameType::Simple, 1}, {GameType::Normal, 2}, {GameType::Hard, 3}};
    int played = 0;
    for (const auto& [type, style] : cases) {
        Record().gameType = type;
        StatisticsHelper::NewGame2();
        ++played;
        EXPECT_EQ(Style(style).play_number, 1) << "style " << style;
        // The overall count rises with each kind, 1, 2, 3, while each kind's own count stays at 1.
        EXPECT_EQ(Record().play_number, played);
    }
    EXPECT_EQ(Style(0).play_number, 0);
}

TEST_F(StatisticsHelperTest, AListMissingTheCurrentKindStillCountsTheGameOverall) {
    // A record from an older build kept only two kinds.
    Record().statistics_datas = std::vector<StatisticsData>(2);
    (*Record().statistics_datas)[1].statistics_style = 1;
    // Hard belongs at index 3, which a list of two entries does not have.
    Record().gameType = GameType::Hard;
    StatisticsHelper::NewGame2();
    StatisticsHelper::LevelCompleted(Win(60, 80, 500));
    EXPECT_EQ(Record().play_number, 1);
    // The list is not extended to fit. The game counts overall, but the win has no entry to go to,
    // so the total of wins stays 0.
    EXPECT_EQ(Record().statistics_datas->size(), 2u);
    EXPECT_EQ(StatisticsHelper::PlayWinNumber(), 0);
}

}  // namespace
