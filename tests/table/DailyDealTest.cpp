// The older seven-pile game's deal sources and deal-start record: the daily
// deal table read at start-up, the stored and tutorial deals, and the
// record's JSON.
#include "support/GameServiceFixture.h"

#include "table/SolutionHelper.h"

#include "engine/core/DateTimeFormat.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace spider::test {
namespace {

// Both ends are included, so Range(1, 52) holds 52 numbers. to must not be below from - 1, or the
// size would turn negative and wrap to a huge count.
std::vector<int> Range(int from, int to) {
    std::vector<int> out(static_cast<std::size_t>(to - from + 1));
    std::iota(out.begin(), out.end(), from);
    return out;
}

// Writes the cards as a stored line has them, with commas between and none at the ends.
std::string Line(const std::vector<int>& cards) {
    std::string out;
    for (int c : cards) out += (out.empty() ? "" : ",") + std::to_string(c);
    return out;
}

// Takes a copy, so sorting leaves the caller's order alone. One comparison rules out missing,
// doubled and out-of-range cards.
bool IsPermutation(std::vector<int> cards) {
    std::sort(cards.begin(), cards.end());
    return cards == Range(1, 52);
}

// The deal sources are static members of SolutionHelper and would carry over from one test to the
// next, so they are emptied on both sides of each test.
class DailyDealTest : public spider::testing::GameServiceFixture {
protected:
    void SetUp() override {
        GameServiceFixture::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        GameServiceFixture::TearDown();
    }
    static void Reset() {
        SolutionHelper::daily_solitaire_datas.reset();
        SolutionHelper::normal_solitaire_datas.clear();
        SolutionHelper::three_solitaire_datas.clear();
    }
    void DailyTable(const std::string& text) {
        // The pack has to be loaded first, since StartInitialized reads the table out of it.
        LoadPack("local.assetbundle", {{SolutionHelper::kDailyTable, text}});
        SolutionHelper::StartInitialized();
    }
    // The 52 cards of the record in deal order again (the piles, then the draw pile).
    static std::vector<int> Dealt(const SolitaireStart& start) {
        // Opened and collected cards are left out, so this gives the whole deal only for a start
        // that has not been played.
        std::vector<int> out;
        for (const auto& pile : start.normal_pokers) out.insert(out.end(), pile.begin(), pile.end());
        out.insert(out.end(), start.next_hide_pokers.begin(), start.next_hide_pokers.end());
        return out;
    }
};

TEST_F(DailyDealTest, TheDailyTableIsReadLineByLineAndAMissingOneLeavesItUnset) {
    // No pack is loaded yet, so the table stays unset rather than becoming an empty list.
    SolutionHelper::StartInitialized();
    EXPECT_FALSE(SolutionHelper::daily_solitaire_datas);
    DailyTable("1,2\n\n3,4\n");
    ASSERT_TRUE(SolutionHelper::daily_solitaire_datas);
    // Blank lines are kept, and the newline at the end gives one more empty line. Dropping them
    // would shift every later day onto another line.
    EXPECT_EQ(*SolutionHelper::daily_solitaire_datas, (std::vector<std::string>{"1,2", "", "3,4", ""}));
}

TEST_F(DailyDealTest, TheDayPicksItsLineAndABadLineGivesNoCards) {
    auto first = Range(1, 52);
    auto second = first;
    // Dealing reverses a line, so the day that picks the first line is dealt the second one's
    // order, and the other way round.
    std::reverse(second.begin(), second.end());
    // The line is the number of days since 1 January 2020, modulo the four lines here. 2 January
    // at midnight and 1 January at 14:00 both count as day 1 and take the second line.
    DailyTable(Line(first) + "\n" + Line(second) + "\n1,2,x,4\n7,8,9");
    const struct {
        engine::DateTime day;
        std::vector<int> dealt;  // in deal order; the line reversed
    } cases[] = {
        {engine::DateTime(2019, 6, 1), second},  // before 2020: the first line
        {engine::DateTime(2020, 1, 1), second},
        {engine::DateTime(2020, 1, 2), first},
        {engine::DateTime(2020, 1, 1, 14, 0, 0), first},  // rounded to the nearer day
        {engine::DateTime(2020, 1, 3), {}},               // a piece that is no number
        {engine::DateTime(2020, 1, 4), {9, 8, 7}},        // a short line fills what it can
        {engine::DateTime(2020, 1, 5), second},           // four lines: day 4 is line 0 again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::ToStoredText(c.day));
        const SolitaireStart start = SolutionHelper::DailySolitaireStart(c.day);
        EXPECT_EQ(Dealt(start), c.dealt);
        EXPECT_TRUE(start.daily_challenges);
        EXPECT_FALSE(start.three_hand_mode_setting);
        // The record keeps the date as it was given, with its 14:00; the rounding serves only to
        // pick the line.
        EXPECT_EQ(start.daily_challenge_date, c.day);
    }
}

TEST_F(DailyDealTest, WithoutATableOrWithAnEmptyOneTheDayHasNoCards) {
    // The null stands for no table at all. Its cast gives the list one element type, which a bare
    // nullptr would not.
    for (const char* text : {static_cast<const char*>(nullptr), "", "\n\n"}) {
        Reset();
        // A pack from the previous round would otherwise still be registered when the next table
        // is loaded.
        engine::PackRegistry::Global().Clear();
        if (text) DailyTable(text);
        const SolitaireStart start = SolutionHelper::DailySolitaireStart(engine::DateTime(2026, 1, 7));
        // The start is still marked as a daily challenge, so a caller has to look at the cards to
        // tell that there is no deal.
        EXPECT_TRUE(Dealt(start).empty());
        EXPECT_TRUE(start.daily_challenges);
    }
}

TEST_F(DailyDealTest, ADealIsReversedCountedFromOneAndLaidIntoSevenPiles) {
    const auto reversed = [](std::vector<int> v) {
        std::reverse(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(Dealt(SolitaireStart(Range(1, 52))), reversed(Range(1, 52)));
    // Cards numbered from 0 are moved up by one and cards numbered from 1 are not, so both inputs
    // end as the same deal.
    EXPECT_EQ(Dealt(SolitaireStart(Range(0, 51))), reversed(Range(1, 52)));
    const SolitaireStart start(Range(1, 52));
    ASSERT_EQ(start.normal_pokers.size(), 7u);
    // The piles take 1 + 2 + ... + 7 = 28 cards, which leaves 52 - 28 = 24 for the draw pile.
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(start.normal_pokers[i].size(), i + 1);
    EXPECT_EQ(start.next_hide_pokers.size(), 24u);
    // After the reversal the last card of the input, 52, is dealt first, and the first one, 1,
    // ends the draw pile.
    EXPECT_EQ(start.normal_pokers[0], std::vector<int>{52});
    EXPECT_EQ(start.next_hide_pokers.back(), 1);
    EXPECT_TRUE(start.next_open_pokers.empty());
    EXPECT_TRUE(start.collect_pokers.empty());
}

TEST_F(DailyDealTest, TheRecordComesBackFromItsJson) {
    SolitaireStart start(Range(1, 52));
    start.next_open_pokers = {3, 4};
    // The empty second pile has to come back too, or the piles after it would change their places.
    start.collect_pokers = {{1, 2}, {}};
    start.three_hand_mode_setting = true;
    start.reverse_clone_data = true;
    start.disable_btn_setting = true;
    start.disable_btn_theme = true;
    // Both strings hold JSON of their own, so their quotes must be escaped on writing and restored
    // on reading.
    start.string_buffer = R"([1,"a"])";
    start.string_start = R"({"k":[true]})";
    start.daily_challenges = true;
    start.daily_challenge_date = engine::DateTime(2026, 1, 7, 13, 5, 9);
    start.play_time = 300;
    start.play_moves = 41;
    start.play_scores = 1200;
    start.player_start = true;
    const std::string json = start.ToJsonString();
    const SolitaireStart back = SolitaireStart::FromJson(json);
    EXPECT_EQ(back.next_open_pokers, start.next_open_pokers);
    EXPECT_EQ(back.next_hide_pokers, start.next_hide_pokers);
    EXPECT_EQ(back.collect_pokers, start.collect_pokers);
    EXPECT_EQ(back.normal_pokers, start.normal_pokers);
    EXPECT_TRUE(back.three_hand_mode_setting && back.reverse_clone_data && back.daily_challenges && back.player_start);
    // Both flags were set to true above, so false here shows that reading skips them.
    EXPECT_FALSE(back.disable_btn_setting || back.disable_btn_theme);  // not read
    EXPECT_EQ(back.string_buffer, start.string_buffer);
    EXPECT_EQ(back.string_start, start.string_start);
    EXPECT_EQ(back.daily_challenge_date, start.daily_challenge_date);
    EXPECT_EQ(back.play_time, 300);
    EXPECT_EQ(back.play_moves, 41);
    EXPECT_EQ(back.play_scores, 1200);
    // The keys in their order, the date in the round-trip form.
    EXPECT_EQ(json.rfind(R"({"three_hand_mode_setting":true,"reverse_clone_data":true,"next_open_pokers":[3,4],)", 0),
              0u);
    EXPECT_NE(json.find(R"("daily_challenge_date":"2026-01-07T13:05:09.0000000","play_time":300,)"),
              std::string::npos);
    EXPECT_NE(json.find(R"("play_scores":1200,"player_start":true})"), std::string::npos);
}

TEST_F(DailyDealTest, JsonOfAnotherShapeGivesDefaults) {
    // Wrong types and a number too large for an int, such as 1e30, leave the field at its default
    // instead of failing the whole record.
    for (const char* text : {"", "not json", "[1,2]", R"({"play_time":"x","normal_pokers":{"a":1},"play_moves":1e30})",
                             R"({"next_hide_pokers":[1,"2",3.5,99999999999,4]})"}) {
        SCOPED_TRACE(text);
        const SolitaireStart start = SolitaireStart::FromJson(text);
        EXPECT_EQ(start.play_time, 0);
        EXPECT_EQ(start.play_moves, 0);
        EXPECT_TRUE(start.normal_pokers.empty());
        EXPECT_EQ(start.string_buffer, "[]");
    }
    // A list drops only its bad elements: the string, the fraction and the number beyond the int
    // range go, while 1 and 4 stay in order.
    EXPECT_EQ(SolitaireStart::FromJson(R"({"next_hide_pokers":[1,"2",3.5,99999999999,4]})").next_hide_pokers,
              (std::vector<int>{1, 4}));
}

TEST_F(DailyDealTest, StoredDealsAreTakenOutAndTheEasyChoiceKeepsToItsLines) {
    // With no stored deals both calls fall back to a random order of the full pack.
    EXPECT_TRUE(IsPermutation(SolutionHelper::RandomNormalSolution(false)));
    EXPECT_TRUE(IsPermutation(SolutionHelper::RandomThreeSolution()));

    // The first number of a normal line is its grade and not a card: the easy choice takes the
    // line marked 1 and returns only 5, 6, 7. The line is removed as it is taken.
    SolutionHelper::normal_solitaire_datas = {"2," + Line(Range(1, 52)), "1," + Line({5, 6, 7})};
    EXPECT_EQ(SolutionHelper::RandomNormalSolution(true), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(SolutionHelper::normal_solitaire_datas.size(), 1u);
    // No easy line left: the random order.
    EXPECT_TRUE(IsPermutation(SolutionHelper::RandomNormalSolution(true)));
    // The easy call before this left the line marked 2 in place, so it is still here to take. The
    // cards come in stored order, because the reversal belongs to SolitaireStart.
    EXPECT_EQ(SolutionHelper::RandomNormalSolution(false), Range(1, 52));
    EXPECT_TRUE(SolutionHelper::normal_solitaire_datas.empty());

    // These lines carry no grade, so "9,8" is two cards. The other line does not parse and gives a
    // random order instead.
    SolutionHelper::three_solitaire_datas = {"9,8", "a,b"};
    for (int i = 0; i < 2; ++i) {
        const auto deal = SolutionHelper::RandomThreeSolution();
        // Either line may be drawn first, so both results are accepted in each round; the empty
        // list afterwards shows that the unreadable line was used up as well.
        EXPECT_TRUE(deal == (std::vector<int>{9, 8}) || IsPermutation(deal));
    }
    EXPECT_TRUE(SolutionHelper::three_solitaire_datas.empty());
}

TEST_F(DailyDealTest, TheTutorialDealOfTheNextGameComesFromItsFile) {
    LoadPack("local.assetbundle", {{"assets/builds/local/levels/normal_hand_mode/3.json", R"([" 4", "5 ", "6"])"},
                                   {"assets/builds/local/levels/three_hand_mode/1.json", R"(["4", "x"])"}});
    // Two games played make the next one the third, hence 3.json. The spaces around its numbers
    // are ignored.
    Record().normal_play_count = 2;
    EXPECT_EQ(SolutionHelper::TutorialSolitaireStart(false), (std::vector<int>{4, 5, 6}));
    // One unreadable piece voids the whole deal, the valid 4 included.
    EXPECT_FALSE(SolutionHelper::TutorialSolitaireStart(true));  // a piece that is no number
    // The next game would now need 4.json, which the pack does not hold.
    Record().normal_play_count = 3;
    EXPECT_FALSE(SolutionHelper::TutorialSolitaireStart(false));
    // Without a tutorial deal the random deal stands in.
    EXPECT_TRUE(IsPermutation(Dealt(SolutionHelper::RandomSolitaireStart())));
    Record().normal_play_count = 2;
    // The tutorial cards 4, 5, 6 pass through SolitaireStart, which reverses them and fills the
    // first two piles with 6 and then 5, 4.
    EXPECT_EQ(Dealt(SolutionHelper::RandomSolitaireStart()), (std::vector<int>{6, 5, 4}));
}

}  // namespace
}  // namespace spider::test
