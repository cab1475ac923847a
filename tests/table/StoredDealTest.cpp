/*
 * Checks how a stored deal, 104 comma-separated identities, is parsed, picked out of JSON and used
 * for a new game. The first tests feed text to ReadTxtHelper, from single deals up to the shipped
 * file. The fixture tests then swap the streaming folder or a stored settings key, to show that a
 * bad deal is refused by the lookup and that NewGame falls back on the shuffle. Ordered and
 * Reversed supply known permutations, and DealText turns them into the stored form.
 */
#include "TableFixture.h"

#include "table/DealTimeline.h"
#include "table/ReadTxtHelper.h"
#include "table/SpiderHelper.h"

#include "framework/MyStateManager.h"

#include "engine/core/Random.h"
#include "engine/storage/Files.h"

#include "support/TempFolder.h"

#include <numeric>

namespace {

std::string DealText(const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

std::vector<int> Ordered() {
    std::vector<int> values(104);
    std::iota(values.begin(), values.end(), 0);
    return values;
}

std::vector<int> Reversed() {
    auto values = Ordered();
    std::reverse(values.begin(), values.end());
    return values;
}

TEST(StoredDeals, ADealIsExactly104DistinctIdentities) {
    // Builds a deal from 0..103 with one change applied, so a refused case has that change as its
    // only defect.
    auto with = [](auto change) {
        auto values = Ordered();
        change(values);
        return DealText(values);
    };
    struct Case {
        const char* what;
        std::string text;
        bool sound;
    };
    // The blanks case puts 3, 1, 0, 2 in place of the first seven characters, "0,1,2,3", and so
    // remains a permutation. Setting v[7] to v[8] keeps 104 values but holds 8 twice and lacks 7,
    // which a check of count and range alone would let through.
    const Case cases[] = {
        {"0..103", DealText(Ordered()), true},
        {"with blanks", " 3, 1,0 ,2" + DealText(Ordered()).substr(7), true},
        {"103 values", with([](auto& v) { v.pop_back(); }), false},
        {"105 values", DealText(Ordered()) + ",0", false},
        {"a trailing comma", DealText(Ordered()) + ",", false},
        {"104 in it", with([](auto& v) { v[7] = 104; }), false},
        {"a negative", with([](auto& v) { v[7] = -1; }), false},
        {"a value twice", with([](auto& v) { v[7] = v[8]; }), false},
        {"not a number", DealText(Ordered()).replace(0, 1, "x"), false},
        {"a fraction", DealText(Ordered()).replace(0, 1, "0.5"), false},
        {"an empty piece", DealText(Ordered()).replace(0, 2, ","), false},
        {"nothing", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadTxtHelper::ReadDeal(c.text).has_value(), c.sound) << c.what;
}

TEST(StoredDeals, ReadJsonTakesTheNumberedElementOnlyWhenItIsSound) {
    const std::string good = "{\"PokerData\": \"" + DealText(Reversed()) + "\"}";
    struct Case {
        const char* what;
        std::string content;
        int index;
        bool found;
    };
    // Only the element asked for has to be sound: the third is found although an empty object and
    // a number stand before it. An index outside the array, -1 included, gives no deal rather than
    // an error.
    const Case cases[] = {
        {"the first", "[" + good + "]", 0, true},
        {"the third", "[{}, 5, " + good + "]", 2, true},
        {"past the end", "[" + good + "]", 1, false},
        {"before the start (a record older than the field)", "[" + good + "]", -1, false},
        {"an element without PokerData", "[{\"Data\": 1}]", 0, false},
        {"PokerData not text", "[{\"PokerData\": [1, 2]}]", 0, false},
        {"an element that is no object", "[\"" + DealText(Reversed()) + "\"]", 0, false},
        {"not an array", good, 0, false},
        {"not JSON", "[" + good, 0, false},
        {"empty", "", 0, false},
    };
    for (const Case& c : cases) {
        const auto deal = ReadTxtHelper::ReadJson(c.content, c.index);
        EXPECT_EQ(deal.has_value(), c.found) << c.what;
        // EXPECT_EQ does not stop the test, so the value is read only if there is one.
        if (deal) {
            EXPECT_EQ(*deal, Reversed()) << c.what;
        }
    }
}

TEST(StoredDeals, TheShippedFileHoldsTenSoundDeals) {
    const auto text = engine::Files::ReadText(SPIDER_SOURCE_DIR "/content/streaming/PokerData.txt");
    ASSERT_TRUE(text && !text->empty());
    for (int n = 0; n < 10; ++n) EXPECT_TRUE(ReadTxtHelper::ReadJson(*text, n)) << n;
}

// A new player's stored deal that cannot be had leaves the shuffled deal,
// which is dealt all the same.
class StoredDealFallback : public spider::test::TableFixture {
protected:
    // Points the streaming folder at the temporary one, writing the deal file first if there is
    // text. Nothing is deleted when there is none, and the folder is shared by all rounds of a
    // test, so a case without a file has to come before those that write one.
    void Ship(const std::optional<std::string>& text) {
        if (text) {
            ASSERT_TRUE(engine::Files::ReplaceWhole(shipped / "PokerData.txt", *text));
        }
        auto facts = engine::Application::Facts();
        facts.streamingAssetsPath = shipped.Path();
        engine::Application::Configure(facts);
    }
    spider::test::TempFolder shipped;
};

TEST_F(StoredDealFallback, AMissingOrUnsoundDealKeepsTheShuffledOrder) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        int newPlayerTime;
    };
    // With one deal in the file, a newPlayerTime of 3 asks for more than there is, and 0 stands
    // for a record that never had the field. Both must end in the shuffle, just like unreadable or
    // unsound text.
    const Case cases[] = {
        {"no file", std::nullopt, 1},
        {"not JSON", "{{", 1},
        {"too few deals", "[{\"PokerData\": \"" + DealText(Ordered()) + "\"}]", 3},
        {"a record older than the field", "[{\"PokerData\": \"" + DealText(Ordered()) + "\"}]", 0},
        {"not a permutation", "[{\"PokerData\": \"" + DealText(std::vector<int>(104, 0)) + "\"}]", 1},
    };
    for (const Case& c : cases) {
        NewTable();
        Ship(c.file);
        engine::Random::Global().Seed(5);
        ASSERT_TRUE(table->Create_Poker());
        Record().newPlayerTime = c.newPlayerTime;
        // What the shuffle alone gives from here on.
        std::vector<int> shuffled;
        {
            // A rehearsal of the shuffle: the card order and the generator are copied, the shuffle
            // runs, and its result is noted. Then order, index_list and generator are put back, so
            // that NewGame starts from the same cards and draws the same numbers. If the generator
            // were not restored, NewGame would shuffle differently and the comparison would fail.
            const auto copy = table->poker_list;
            const auto state = engine::Random::Global();
            table->ShufflePoker();
            for (int k = 0; k < 104; ++k) shuffled.push_back(table->PokerAt(k)->Index());
            table->poker_list = copy;
            for (int k = 0; k < 104; ++k) table->PokerAt(k)->index_list = k;
            engine::Random::Global() = state;
        }
        // Clears what earlier rounds logged, so the warning looked for below must come from this
        // NewGame.
        log.Clear();
        table->NewGame(NewGameType::OneSuit, false);
        std::vector<int> identities;
        for (int k = 0; k < 104; ++k) identities.push_back(table->PokerAt(k)->Index());
        EXPECT_EQ(identities, shuffled) << c.what;
        // The count goes up by one even though no stored deal was used.
        EXPECT_EQ(Record().newPlayerTime, c.newPlayerTime + 1) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the shuffled deal stays")) << c.what;
        // The deal is played out to its end, since the links and the Ready state can be judged
        // only once every cue has been applied.
        for (const DealCue& cue : DealTimeline::NewGame()) table->ApplyDealCue(cue);
        EXPECT_EQ(table->CheckLinks(), "") << c.what;
        EXPECT_EQ(Record().gameState, GameState::Ready) << c.what;
    }
}

TEST_F(StoredDealFallback, TypeDealsAreTakenOnlyWhenSound) {
    const std::string good = "{\"Data\": {\"PokerData\": \"" + DealText(Reversed()) + "\"}}";
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        bool found;
    };
    // The permutation must sit in PokerData inside a Data object, one level deeper than in the
    // shipped file; the same text directly in the element is not found.
    const Case cases[] = {
        {"one sound deal", "[" + good + "]", true},
        {"absent", std::nullopt, false},
        {"not JSON", "[" + good, false},
        {"an empty array", "[]", false},
        {"no Data", "[{\"PokerData\": \"" + DealText(Reversed()) + "\"}]", false},
        {"Data not an object", "[{\"Data\": \"x\"}]", false},
        {"104 values but not a permutation", "[{\"Data\": {\"PokerData\": \"" + DealText(std::vector<int>(104, 1)) + "\"}}]", false},
    };
    for (const Case& c : cases) {
        // Removes the key of the round before; without this the absent case would still find the
        // sound deal of the first.
        Spider::MyStateManager::DeleteKey("Hard_Data");
        if (c.stored) Spider::MyStateManager::SetString("Hard_Data", *c.stored);
        const auto deal = SpiderHelper::StoredTypeDeal(GameType::Hard);
        EXPECT_EQ(deal.has_value(), c.found) << c.what;
        if (deal) {
            EXPECT_EQ(*deal, Reversed());
        }
    }
    EXPECT_FALSE(SpiderHelper::StoredTypeDeal(GameType::Normal)) << "another type's key";
    EXPECT_EQ(SpiderHelper::ChageGameTypeToNewType(GameType::Normal), NewGameType::TwoSuit);
    EXPECT_EQ(SpiderHelper::ChageGameTypeToNewType(static_cast<GameType>(7)), NewGameType::RePlay);
}

}  // namespace
