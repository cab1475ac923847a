/*
 * Checks a single card's identity, mask, flip and template fields, and then the clock text and the
 * shuffle of the game's configuration. A card's suit is worked out from its identity and the game
 * type held in the shared record, so the tests set the type before they set or repaint a card. The
 * flip is followed by stepping the world by hand, and the shuffle by seeding the global random
 * generator.
 */
#include "TableFixture.h"

#include "table/GameConfig.h"
#include "table/TableComponents.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/template/TemplateLoader.h"

#include <map>
#include <tuple>

namespace {

using spider::test::TableFixture;

// The card stands alone on its own UI object, outside the table's 104, so a test adds whatever
// children it needs.
Poker* MakeCard() { return engine::GameObject::CreateUI("card")->AddComponent<Poker>(); }

TEST(PokerIdentity, GivesRankAndSuitPerGameType) {
    struct Case {
        int v;
        int number;
        PokerSuit simple, normal, hard;
    };
    using S = PokerSuit;
    // Identities run in blocks of 13, one rank after another. For 80 = 6 * 13 + 2 the rank is 2 +
    // 1 = 3; block 6 is Club under Hard (6 mod 4 = 2) and Spade under Normal (6 mod 2 = 0). The
    // cases take the edges of the blocks, where an error of one would show.
    const Case cases[] = {
        {0, 1, S::Spade, S::Spade, S::Spade},      {12, 13, S::Spade, S::Spade, S::Spade},
        {13, 1, S::Spade, S::Heart, S::Heart},     {25, 13, S::Spade, S::Heart, S::Heart},
        {26, 1, S::Spade, S::Spade, S::Club},      {38, 13, S::Spade, S::Spade, S::Club},
        {39, 1, S::Spade, S::Heart, S::Diamond},   {51, 13, S::Spade, S::Heart, S::Diamond},
        {52, 1, S::Spade, S::Spade, S::Spade},     {64, 13, S::Spade, S::Spade, S::Spade},
        {65, 1, S::Spade, S::Heart, S::Heart},     {80, 3, S::Spade, S::Spade, S::Club},
        {91, 1, S::Spade, S::Heart, S::Diamond},   {103, 13, S::Spade, S::Heart, S::Diamond},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Poker::NumberOf(c.v), c.number) << c.v;
        EXPECT_EQ(Poker::SuitOf(c.v, GameType::Simple), c.simple) << c.v;
        EXPECT_EQ(Poker::SuitOf(c.v, GameType::Normal), c.normal) << c.v;
        EXPECT_EQ(Poker::SuitOf(c.v, GameType::Hard), c.hard) << c.v;
    }
}

TEST(PokerIdentity, TwoPacksGiveEachSuitAndRankEqually) {
    struct Case {
        GameType type;
        int suits;
        int perSuitAndRank;
    };
    // The last number is 104 divided by the distinct cards: 104 / 13 = 8, 104 / 26 = 4 and 104 /
    // 52 = 2.
    for (const Case& c : {Case{GameType::Simple, 1, 8}, Case{GameType::Normal, 2, 4}, Case{GameType::Hard, 4, 2}}) {
        std::map<std::pair<PokerSuit, int>, int> counts;
        // A pair that never occurs gets no entry and shows in the map's size; an uneven share
        // shows in the counts.
        for (int v = 0; v < 104; ++v) ++counts[{Poker::SuitOf(v, c.type), Poker::NumberOf(v)}];
        EXPECT_EQ(counts.size(), std::size_t(c.suits * 13)) << int(c.type);
        for (const auto& [card, n] : counts) EXPECT_EQ(n, c.perSuitAndRank) << int(c.type);
    }
}

// The suit follows the record's game type at the moment the identity is set.
TEST_F(TableFixture, IdentityTakesTheGameTypeSetBeforeIt) {
    Poker* card = MakeCard();
    GameConfig::SetGameType(GameType::Hard);
    // 29 = 2 * 13 + 3: rank 4 in block 2, which is Club under Hard and Spade under Normal.
    card->SetIndex(29);
    EXPECT_EQ(card->pokerSuit, PokerSuit::Club);
    EXPECT_EQ(card->pokerNumber, 4);

    GameConfig::SetGameType(GameType::Normal);
    EXPECT_EQ(card->pokerSuit, PokerSuit::Club) << "changing the type alone repaints nothing";
    // Repainting works the suit out again from the type now in the record, while the identity
    // stays as it was.
    card->InitSetPokerImage();
    EXPECT_EQ(card->pokerSuit, PokerSuit::Spade);
    card->SetIndex(42);
    EXPECT_EQ(card->pokerSuit, PokerSuit::Heart);

    GameConfig::SetGameType(GameType::Simple);
    card->SetPokerImage();
    EXPECT_EQ(card->pokerSuit, PokerSuit::Spade);
    EXPECT_EQ(card->Index(), 42);
}

TEST_F(TableFixture, SetGameTypeKeepsTheNextTypeOfADailyChallenge) {
    GameConfig::SetGameType(GameType::Hard);
    EXPECT_EQ(Record().nextType, GameType::Hard);
    // With this flag set, a change of type reaches only the running game; the type for the next
    // one must survive it.
    Record().IsChanllenge = true;
    GameConfig::SetGameType(GameType::Simple);
    EXPECT_EQ(Record().gameType, GameType::Simple);
    EXPECT_EQ(Record().nextType, GameType::Hard);
}

TEST_F(TableFixture, MaskShowsOnlyOnAFaceUpCardThatCannotBePickedUp) {
    Poker* card = MakeCard();
    engine::GameObject* mask = engine::GameObject::CreateUI("Mask");
    // The mask has to hang under the card before the call, since the card switches its child on
    // and off.
    mask->transform()->SetParent(card->transform(), false);
    struct Case {
        bool face, select, shown;
    };
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false},
                          Case{false, true, false}}) {
        card->Set_Poker_Face_Select(c.face, c.select);
        EXPECT_EQ(card->is_can_select, c.select);
        EXPECT_EQ(mask->activeSelf(), c.shown) << "face " << c.face << " select " << c.select;
    }
}

TEST_F(TableFixture, FlipTurnsOnlyAFaceDownCardEdgeOnAndBackInTwoTenths) {
    Poker* card = MakeCard();
    card->FlipPoker(false);
    // The card counts as face up from the moment of the call; only its width takes time.
    EXPECT_TRUE(card->is_face);
    EXPECT_TRUE(card->isFliping);
    // Instants after the flip: width (eased out), still turning.
    const std::tuple<double, float, bool> instants[] = {{0.05, 0.25f, true}, {0.1, 0.0f, true}, {0.2, 1.0f, false}};
    double now = 0;
    for (const auto& [at, width, turning] : instants) {
        // The instants are counted from the flip, so each step covers just the difference: 0.05,
        // 0.05 and 0.1 seconds. At 0.05 the first half is half done, and easing out leaves 1 -
        // 0.75 = 0.25 of the width.
        world->Step(at - now);
        now = at;
        EXPECT_NEAR(card->transform()->localScale().x, width, 1e-3f) << at;
        EXPECT_EQ(card->isFliping, turning) << at;
    }
    // Exact on purpose: the flip has to end on 1 itself, or small remainders would stay on the
    // card.
    EXPECT_EQ(card->transform()->localScale().x, 1.0f);
    // A face-up card is left alone.
    card->FlipPoker(true);
    EXPECT_FALSE(card->isFliping);
}

TEST_F(TableFixture, ANewGameStoppingAFlipLeavesTheCardTakingTaps) {
    ASSERT_TRUE(table->Create_Poker());
    Poker* card = table->PokerAt(0);
    card->FlipPoker(true);
    // Stops a quarter of the way through, with the card narrowed and marked as turning. The reset
    // must undo both, because the flip will not run to its end to do so.
    world->Step(0.05);
    table->Set_Poker_Init_Position();
    EXPECT_FALSE(card->isFliping);
    EXPECT_EQ(card->transform()->localScale().x, 1.0f);
}

TEST_F(TableFixture, TemplatesCarryTheCardsWithTheirLinks) {
    // The template names its components by text, so the types are registered before the loader
    // meets them.
    RegisterTableComponents();
    engine::TemplateLoader loader;
    engine::GameObject* root = loader.InstantiateText(R"({"name": "piles", "children": [
        {"name": "column_0", "components": [{"type": "Poker_Stack", "index_list": 104, "current_Stack_index_i": 13}]},
        {"name": "card", "components": [{"type": "Poker", "child_index": 7, "parent_index": 3}]}]})");
    ASSERT_NE(root, nullptr);
    const auto* base = root->transform()->Find("column_0")->GetComponent<Poker_Stack>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->index_list, 104);
    EXPECT_EQ(base->current_Stack_index_i, 13);
    // The template sets no child_index here; the base still reports 104, the value of its
    // index_list.
    EXPECT_EQ(base->child_index, 104);
    const auto* card = root->transform()->Find("card")->GetComponent<Poker>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->child_index, 7);
    EXPECT_EQ(card->parent_index, 3);
    EXPECT_EQ(card->TypeName(), "Poker");
}

TEST(GameConfigText, FloatToTimeStringNotHourCutsAndDoesNotWrapMinutes) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, so 59.99 stays 59, and minutes run past 59: 4503.5 is 75 * 60 + 3. The
    // largest count is 2147483647 = 35791394 * 60 + 7.
    const Case cases[] = {
        {0.0f, "00:00"},     {59.99f, "00:59"}, {60.0f, "01:00"},  {3600.0f, "60:00"},
        {4503.5f, "75:03"},  {6000000.0f, "100000:00"},
        {1e30f, "35791394:07"} /* a stored clock past any game is held at the largest whole count */,
    };
    for (const Case& c : cases) EXPECT_EQ(GameConfig::FloatToTimeStringNotHour(c.seconds), c.text) << c.seconds;
}

TEST(GameConfigShuffle, RandomSortListIsAPermutationReproducibleFromTheSeed) {
    std::vector<int> items(104);
    for (int i = 0; i < 104; ++i) items[i] = i;
    engine::Random::Global().Seed(7);
    const auto first = GameConfig::RandomSortList(items);
    // The shuffle draws from the global generator, so the same seed has to be set again right
    // before the second call.
    engine::Random::Global().Seed(7);
    EXPECT_EQ(GameConfig::RandomSortList(items), first);
    EXPECT_NE(first, items);
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // Equality after sorting shows that no item was lost or doubled.
    EXPECT_EQ(sorted, items);
    engine::Random::Global().Seed(8);
    EXPECT_NE(GameConfig::RandomSortList(items), first);
}

}  // namespace
