/*
 * Checks how a new game is laid out, drawn and timed. A game starts in two stages: NewGame puts
 * the 104 cards in order and leaves the state at Send, then Deal applies the timeline's cues,
 * which link, fly and turn the cards until the state is Ready. Positions 0 to 49 are the stock and
 * 50 to 103 the columns. Tests of easy and stored deals set the record's counters before NewGame,
 * because the choice of deal depends on them.
 */
#include "TableFixture.h"

#include "table/DealTimeline.h"
#include "table/GameConfig.h"
#include "table/ReadTxtHelper.h"

#include "engine/core/Random.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <set>

namespace {

using Kind = DealCue::Kind;
using spider::test::TableFixture;

class DealTest : public TableFixture {
protected:
    std::vector<int> Identities() const {
        std::vector<int> out;
        for (int k = 0; k < PokerTable::kCards; ++k) out.push_back(table->PokerAt(k)->Index());
        return out;
    }
    // Stored deal n of the shipped "PokerData.txt".
    static std::vector<int> ReadTxtHelperDeal(int n) {
        const auto text = engine::Files::ReadText(SPIDER_SOURCE_DIR "/content/streaming/PokerData.txt");
        const auto deal = ReadTxtHelper::ReadJson(text.value_or(""), n);
        // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and this
        // function must return one. A deal that can't be read fails here and then yields an empty
        // list.
        EXPECT_TRUE(deal) << n;
        return deal.value_or(std::vector<int>{});
    }
};

// Piles 0 to 7 are the foundations, 8 to 12 the stock and 13 to 22 the columns.
TEST_F(DealTest, DealsFiftyFourCardsToTheColumnsAndFiveStockPilesOfTen) {
    DealNew(NewGameType::FourSuit);
    EXPECT_EQ(table->CheckLinks(), "");
    for (int p = 0; p < 8; ++p) EXPECT_TRUE(Chain(p).empty()) << p;
    for (int p = 8; p < 13; ++p) {
        const auto stock = Chain(p);
        ASSERT_EQ(stock.size(), 10u) << p;
        for (int j = 0; j < 10; ++j) EXPECT_EQ(stock[j]->index_list, 10 * (p - 8) + j) << p;
        for (const Poker* c : stock) EXPECT_FALSE(c->is_face);
    }
    std::set<int> columnPositions;
    for (int column = 0; column < 10; ++column) {
        const auto cards = Chain(13 + column);
        ASSERT_EQ(cards.size(), column < 4 ? 6u : 5u) << column;
        // Rows go left to right from position 103 down.
        for (std::size_t depth = 0; depth < cards.size(); ++depth) {
            // Column 0 runs 103, 93 and so on to 53; column 3 ends at 103 - 3 - 50 = 50, the
            // lowest position a column uses.
            EXPECT_EQ(cards[depth]->index_list, 103 - column - 10 * int(depth));
            EXPECT_EQ(cards[depth]->is_face, depth + 1 == cards.size());
            EXPECT_EQ(cards[depth]->is_can_select, depth + 1 == cards.size());
            columnPositions.insert(cards[depth]->index_list);
        }
    }
    EXPECT_EQ(columnPositions.size(), 54u);
    EXPECT_EQ(*columnPositions.begin(), 50);
    EXPECT_EQ(Record().gameState, GameState::Ready);
}

TEST_F(DealTest, EachGameTypeDealsItsSuits) {
    struct Case {
        NewGameType type;
        GameType game;
        std::set<PokerSuit> suits;
    };
    using S = PokerSuit;
    const Case cases[] = {{NewGameType::OneSuit, GameType::Simple, {S::Spade}},
                          {NewGameType::TwoSuit, GameType::Normal, {S::Spade, S::Heart}},
                          {NewGameType::FourSuit, GameType::Hard, {S::Spade, S::Heart, S::Club, S::Diamond}}};
    for (const Case& c : cases) {
        DealNew(c.type);
        EXPECT_EQ(Record().gameType, c.game);
        std::set<PokerSuit> suits;
        std::vector<int> identities = Identities();
        for (int k = 0; k < PokerTable::kCards; ++k) suits.insert(table->PokerAt(k)->pokerSuit);
        EXPECT_EQ(suits, c.suits) << int(c.type);
        // Sorted, the identities must read 0 to 103: even a one-suit deal has 104 distinct cards,
        // none missing and none twice.
        std::sort(identities.begin(), identities.end());
        for (int v = 0; v < 104; ++v) EXPECT_EQ(identities[v], v);
    }
}

TEST_F(DealTest, TheSeedDecidesTheDealAndReplayDealsItAgain) {
    engine::Random::Global().Seed(99);
    DealNew(NewGameType::TwoSuit);
    const auto first = Piles();
    Record().gameStepNumber = 30;

    table->NewGame(NewGameType::RePlay, true);
    EXPECT_EQ(Record().gameStepNumber, 0) << "a replay is a new game";
    Deal();
    EXPECT_EQ(Piles(), first);
    EXPECT_EQ(Record().gameType, GameType::Normal);

    // A new table with the same seed rules out that the match comes from an order left by the
    // earlier games.
    NewTable();
    engine::Random::Global().Seed(99);
    DealNew(NewGameType::TwoSuit);
    EXPECT_EQ(Piles(), first) << "the same seed on a new table";

    engine::Random::Global().Seed(100);
    DealNew(NewGameType::TwoSuit);
    EXPECT_NE(Piles(), first);
}

TEST_F(DealTest, TimelineCuesFallAtTheirInstants) {
    const std::vector<DealCue> cues = DealTimeline::NewGame();
    // Counts the cues of one kind up to and including t. The 1e-9 keeps an instant summed from
    // floating-point steps from slipping just past t.
    auto countBy = [&](Kind kind, double t) {
        return std::count_if(cues.begin(), cues.end(), [&](const DealCue& c) { return c.kind == kind && c.at <= t + 1e-9; });
    };
    struct Case {
        double t;
        long links, flights, landed, turnsBegun, turnsDone, stockLanded, ready;
    };
    // Rows are running totals. The column flights fit a start at 0.2 s, one card every 0.025 s and
    // 0.2 s in the air: at 1.0 s, 0.8 / 0.025 + 1 = 33 have left and 0.6 / 0.025 + 1 = 25 have
    // landed. The 54th lands at 0.4 + 53 * 0.025 = 1.725 s, the instant the first top card begins
    // to turn.
    const Case cases[] = {
        {0.19, 0, 0, 0, 0, 0, 0, 0},     {0.2, 54, 1, 0, 0, 0, 0, 0},    {0.4, 54, 9, 1, 0, 0, 0, 0},
        {0.45, 54, 11, 3, 0, 0, 0, 0},   {1.0, 54, 33, 25, 0, 0, 0, 0},  {1.724, 54, 54, 53, 0, 0, 0, 0},
        {1.725, 54, 54, 54, 1, 0, 0, 0}, {1.925, 54, 54, 54, 6, 1, 0, 0}, {2.025, 54, 54, 54, 9, 3, 5, 0},
        {2.24, 54, 54, 54, 10, 10, 5, 0}, {2.34, 54, 54, 54, 10, 10, 5, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countBy(Kind::ColumnLink, c.t), c.links) << c.t;
        EXPECT_EQ(countBy(Kind::ColumnFlight, c.t), c.flights) << c.t;
        EXPECT_EQ(countBy(Kind::ColumnLanding, c.t), c.landed) << c.t;
        EXPECT_EQ(countBy(Kind::TopCardShrink, c.t), c.turnsBegun) << c.t;
        EXPECT_EQ(countBy(Kind::TopCardGrown, c.t), c.turnsDone) << c.t;
        EXPECT_EQ(countBy(Kind::StockLanding, c.t), c.stockLanded) << c.t;
        EXPECT_EQ(countBy(Kind::Ready, c.t), c.ready) << c.t;
    }
    for (const DealCue& c : cues) {
        if (c.kind == Kind::ColumnFlight || c.kind == Kind::TopCardShrink || c.kind == Kind::StockFlight) {
            EXPECT_DOUBLE_EQ(c.duration, c.kind == Kind::StockFlight ? 0.3 : c.kind == Kind::ColumnFlight ? 0.2 : 0.1);
        }
    }
    EXPECT_TRUE(std::is_sorted(cues.begin(), cues.end(), [](const DealCue& a, const DealCue& b) { return a.at < b.at; }));
}

// The table part way through the deal: what has landed, what is face up.
TEST_F(DealTest, TheTableFollowsTheTimeline) {
    ASSERT_TRUE(table->Create_Poker());
    table->NewGame(NewGameType::FourSuit, true);
    EXPECT_EQ(Record().gameState, GameState::Send);
    auto under = [&](int position) { return table->PokerAt(position)->transform()->parent(); };

    // Starting at -1 takes in the cues from the very beginning. The first landing is at 0.4 s and
    // the second at 0.425 s, so 0.41 falls between them.
    Deal(-1, 0.41);  // the first card is down, the second still flies
    EXPECT_EQ(under(103), table->StackAt(13)->transform());
    EXPECT_EQ(under(102), table->poker_parent.get());
    EXPECT_EQ(table->GetPoker_Child_Count(table->StackAt(14)), 6) << "linked at once, before its flight";
    EXPECT_NE(table->CheckLinks(true).find("lies on no pile"), std::string::npos) << "the stock is not linked yet";
    EXPECT_EQ(Record().gameState, GameState::Send);

    NewTable();
    ASSERT_TRUE(table->Create_Poker());
    table->NewGame(NewGameType::FourSuit, true);
    Deal(-1, 1.9);  // the first turns are under way, the stock is still in flight
    // The model is ahead of the picture: by 1.925 s only six turns have begun, yet at 1.9 s
    // is_face is set on all ten top cards.
    for (int column = 13; column < 23; ++column) EXPECT_TRUE(Chain(column).back()->is_face);
    EXPECT_EQ(table->CheckLinks(true), "");
    EXPECT_NE(table->CheckLinks(), "") << "the stock stacks still fly in the card layer";
    EXPECT_EQ(Record().gameState, GameState::Send);
    Deal(1.9, 2.34);
    EXPECT_EQ(Record().gameState, GameState::Ready);
}

TEST(EasyRoll, ChanceGrowsWithGamesLeft) {
    const int percent[] = {2, 9, 23, 45, 77, 100, 100};
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(std::min(100, int(PokerTable::EasyGameChance(n))), percent[n - 1]) << n;
}

TEST_F(DealTest, EasyRollCountsOnlyGamesLeftAfterTenMovesOnceStoredDealsAreUsed) {
    struct Case {
        int newPlayerTime;
        bool pass;
        int moves, failedBefore, failedAfter;
        bool alwaysEasy;
    };
    // The count rises only with the stored deals used up (11), no pass and at least ten moves: 0
    // becomes 1 at ten moves, while 3 stays 3 at nine. At 7 it rises no further. An easy game is
    // certain where the count ends at 6 or 7, whose chance is 100 percent.
    const Case cases[] = {
        {11, false, 10, 0, 1, false}, {11, false, 9, 3, 3, false},  {10, false, 50, 3, 3, false},
        {11, true, 50, 3, 3, false},  {11, false, 10, 5, 6, true},  {11, false, 10, 7, 7, true},
    };
    for (const Case& c : cases) {
        GameData& data = Record();
        data.newPlayerTime = c.newPlayerTime;
        data.gameStepNumber = c.moves;
        data.playerFailedTime = c.failedBefore;
        const bool easy = PokerTable::RollEasyGame(data, c.pass);
        EXPECT_EQ(data.playerFailedTime, c.failedAfter) << c.newPlayerTime << " " << c.moves;
        if (c.alwaysEasy) {
            EXPECT_TRUE(easy);
        }
        // A game that was not counted must not be easy. The first row, 0 to 1, has a 2 percent
        // chance, so neither outcome is asserted for it.
        if (c.failedAfter == c.failedBefore && !c.alwaysEasy) {
            EXPECT_FALSE(easy);
        }
    }
}

TEST_F(DealTest, AnEasyGamePutsOnePackAndTwoCardsInTheColumns) {
    ASSERT_TRUE(table->Create_Poker());
    Record().newPlayerTime = 11;
    Record().gameStepNumber = 20;
    // Six already stands for 100 percent in the chance table, so the easy game comes whatever the
    // seed.
    Record().playerFailedTime = 6;
    table->NewGame(NewGameType::OneSuit, false);
    EXPECT_TRUE(Record().IsEasyGame);
    EXPECT_TRUE(log.Contains("进入简易模式概率:"));
    int firstPack = 0;
    // Positions 50 to 103 are the columns. All 52 cards of the first pack (Index below 52) lie
    // there with two of the second, which leaves the other 50 for the stock.
    for (int k = 50; k < 104; ++k) firstPack += table->PokerAt(k)->Index() < 52;
    EXPECT_EQ(firstPack, 52);
    for (int k = 0; k < 50; ++k) EXPECT_GE(table->PokerAt(k)->Index(), 52);
    Deal();
    EXPECT_EQ(table->CheckLinks(), "");
}

TEST_F(DealTest, ANewPlayersFirstOneSuitGamesTakeTheStoredDeals) {
    const auto stored = ReadTxtHelperDeal(0);
    ASSERT_TRUE(table->Create_Poker());
    ASSERT_EQ(Record().newPlayerTime, 1) << "a fresh record";
    EXPECT_TRUE(table->NewGame(NewGameType::OneSuit, false));
    // Game number n takes stored deal n - 1: the fresh record's 1 gives deal 0, and the 10 set
    // below gives deal 9.
    EXPECT_EQ(Identities(), stored);
    EXPECT_EQ(Record().newPlayerTime, 2);
    EXPECT_TRUE(Record().IsEasyGame);

    table->NewGame(NewGameType::TwoSuit, false);
    EXPECT_EQ(Record().newPlayerTime, 2) << "two suits never use the stored deals";
    EXPECT_FALSE(Record().IsEasyGame);

    Record().newPlayerTime = 10;
    table->NewGame(NewGameType::OneSuit, false);
    EXPECT_EQ(Identities(), ReadTxtHelperDeal(9));
    Deal();
    EXPECT_EQ(table->CheckLinks(), "");

    table->NewGame(NewGameType::OneSuit, false);
    EXPECT_EQ(Record().newPlayerTime, 11);
    EXPECT_NE(Identities(), ReadTxtHelperDeal(9)) << "the eleventh game is shuffled";
}

}  // namespace
