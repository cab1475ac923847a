// The won game's result record and credits, the challenge day keys, and the
// two interstitial rules of the post-win sequence, each a table of cases.
#include "support/GameServiceFixture.h"

#include "menus/StatisticsHelper.h"
#include "table/PlayScene.h"
#include "table_aids/LevelCompletedScene.h"

#include "engine/core/DateTimeFormat.h"

#include <gtest/gtest.h>

namespace spider::test {
namespace {

class WinResultTest : public spider::testing::GameServiceFixture {};

TEST_F(WinResultTest, TheResultHoldsTheGameWithItsTimeRoundedUp) {
    struct Case {
        float gameTime;
        int play_second;
    };
    for (const Case c : {Case{61.2f, 62}, Case{60.0f, 60}, Case{0.0f, 0}, Case{0.01f, 1}, Case{3724.5f, 3725}}) {
        Record().gameTime = c.gameTime;
        // Set again in each round because CreditWin leaves the move count at 0.
        Record().gameStepNumber = 87;
        Record().score = 1234;
        Record().IsChanllenge = false;
        const SolitaireResult result = PlayScene::CreditWin(true).result;
        EXPECT_EQ(result.play_second, c.play_second) << c.gameTime;
        EXPECT_FALSE(result.three_hand_mode_setting);
        EXPECT_TRUE(result.level_completed);
        EXPECT_EQ(result.play_moves, 87);
        EXPECT_EQ(result.play_score, 1234);
        EXPECT_TRUE(result.level_debug);
        EXPECT_FALSE(result.daily_challenges);
        // No later path counts this game as played again.
        EXPECT_EQ(Record().gameStepNumber, 0);
    }
    // The five rounds share one player record, so their wins add up.
    EXPECT_EQ(StatisticsHelper::PlayWinNumber(), 5);
    EXPECT_EQ(Record().play_number, 5);
}

// The cases run on one record and build on each other, so their order matters. A key goes to the
// current list when the challenge day is today and to the expired list otherwise, and a key
// already there is reported as a replay and not added again.
TEST_F(WinResultTest, AChallengeWinKeepsItsDayKeyOnce) {
    // The clock says 20:00 while the challenge days are at midnight, so the match must rest on the
    // date alone.
    SetToday(engine::DateTime(2023, 5, 9, 20, 0, 0));
    struct Case {
        const char* name;
        engine::DateTime day;
        bool replay;  // the key was there already
        const char* today;
        const char* expired;
    };
    const Case cases[] = {
        {"first win of today's challenge", {2023, 5, 9, 0, 0, 0}, false, "2023-5-9", ""},
        {"a second win the same day", {2023, 5, 9, 0, 0, 0}, true, "2023-5-9", ""},
        {"an earlier day's challenge", {2023, 4, 30, 0, 0, 0}, false, "2023-5-9", "2023-4-30"},
        {"that day again", {2023, 4, 30, 0, 0, 0}, true, "2023-5-9", "2023-4-30"},
        {"a December day", {2022, 12, 25, 0, 0, 0}, false, "2023-5-9", "2023-4-30 2022-12-25"},
    };
    // The list may be null before its first key; that reads as an empty text, the same as a list
    // with no keys.
    const auto joined = [](const Tarnwick::Helpers::ListOf<std::string>& list) {
        std::string text;
        if (list)
            for (const std::string& key : *list) text += (text.empty() ? "" : " ") + key;
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().IsChanllenge = true;
        Record().daily_challenge_date = engine::ToStoredText(c.day);
        Record().gameStepNumber = 10;
        const PlayScene::WinCredit credit = PlayScene::CreditWin(false);
        EXPECT_TRUE(credit.result.daily_challenges);
        EXPECT_EQ(credit.replay_daily_challenge, c.replay);
        EXPECT_EQ(joined(Record().daily_challenges), c.today);
        EXPECT_EQ(joined(Record().daily_challenges_expired), c.expired);
    }
    // A date that does not read gives no key and no calendar; the win still counts.
    Record().daily_challenge_date = "not a date";
    EXPECT_TRUE(PlayScene::CreditWin(false).replay_daily_challenge);
    // Five wins from the cases and one with the unreadable date make 6.
    EXPECT_EQ(StatisticsHelper::PlayWinNumber(), 6);
}

// Credit needs both a celebrating state and a move count above 0. Crediting a win clears the
// count, which is what stops the same game from being counted twice.
TEST_F(WinResultTest, AnUnclosedWinIsCreditedOnlyWhileItsMovesStand) {
    struct Case {
        GameState state;
        int moves;
        bool credited;
    };
    const Case cases[] = {
        {GameState::Celebrate, 12, true},       {GameState::Celebrate_Finish, 3, true},
        {GameState::Celebrate, 0, false},       // its closing ran
        {GameState::Gaming, 12, false},         {GameState::Ready, 0, false},
    };
    for (const Case& c : cases) {
        Record().gameState = c.state;
        Record().gameStepNumber = c.moves;
        // Wins pile up over the rounds, so each is measured against the number just before it.
        const int wins = StatisticsHelper::PlayWinNumber();
        EXPECT_EQ(PlayScene::CreditUnclosedWin(), c.credited) << int(c.state) << " " << c.moves;
        EXPECT_EQ(StatisticsHelper::PlayWinNumber(), wins + (c.credited ? 1 : 0));
        // Nothing is set anew between the two calls: the second sees the record just as the first
        // left it.
        EXPECT_FALSE(PlayScene::CreditUnclosedWin()) << "a second start credits nothing more";
    }
}

TEST(WinResultFormats, DayKeysAndPopupTimes) {
    // Month and day carry no leading zeros and the time of day is dropped, so the keys do not sort
    // by date as text.
    EXPECT_EQ(PlayScene::DayKey(engine::DateTime(2023, 5, 9, 0, 0, 0)), "2023-5-9");
    EXPECT_EQ(PlayScene::DayKey(engine::DateTime(2024, 12, 31, 23, 59, 0)), "2024-12-31");
    EXPECT_EQ(PlayScene::DayKey(engine::DateTime(9, 1, 1, 0, 0, 0)), "9-1-1");
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes have at least two digits and never roll over into hours: 3725 is 62 * 60 + 5 and
    // reads 62:05, and 6000 reads 100:00.
    for (const Case c : {Case{0, "00:00"}, Case{61, "01:01"}, Case{599, "09:59"}, Case{3725, "62:05"},
                         Case{6000, "100:00"}})
        EXPECT_EQ(LevelCompletedScene::TimeText(c.seconds), c.text) << c.seconds;
}

// The two rules differ on purpose: the popup's needs two wins and no fresh
// rating, and waits strictly more than 5 s; the next game's needs a video.
TEST(WinResultGates, TheTwoInterstitialRulesStayApart) {
    struct Popup {
        int wins;
        bool is_rate;
        double sinceClose, sinceLevelAd;
        bool due;
    };
    // The rows stand on either side of each limit. Exactly 5 s since the close is too soon and
    // 5.01 is enough, but for the level ad exactly 60 s passes and 59.9 does not. One win is too
    // few however long the wait.
    const Popup popup[] = {
        {2, false, 6, 60, true},      {1, false, 600, 600, false}, {2, true, 600, 600, false},
        {2, false, 5, 600, false},    {2, false, 5.01, 600, true}, {2, false, 600, 59.9, false},
        {9, false, 1e9, 1e9, true},
    };
    for (const Popup& c : popup)
        EXPECT_EQ(LevelCompletedScene::InterstitialDue(c.wins, c.is_rate, c.sinceClose, c.sinceLevelAd), c.due)
            << c.wins << " " << c.is_rate << " " << c.sinceClose << " " << c.sinceLevelAd;
    // The two times come in the opposite order to Popup, matching the argument order of the
    // function called. Both are doubles, so swapping them would compile without complaint.
    struct Next {
        bool video;
        int wins;
        double sinceLevelAd, sinceClose;
        bool due;
    };
    // Here both limits are inclusive: 60 s and 5 s pass together, while 59.9 or 4.9 alone refuses.
    // One win is enough, but without a video even nine wins and long waits are not.
    const Next next[] = {
        {true, 1, 60, 5, true},     {false, 9, 600, 600, false}, {true, 0, 600, 600, false},
        {true, 1, 59.9, 600, false}, {true, 1, 600, 4.9, false},
    };
    for (const Next& c : next)
        EXPECT_EQ(PlayScene::NextGameInterstitialDue(c.video, c.wins, c.sinceLevelAd, c.sinceClose), c.due)
            << c.video << " " << c.wins << " " << c.sinceLevelAd << " " << c.sinceClose;
}

}  // namespace
}  // namespace spider::test
