// Which game the table starts with, and what a start leaves on the table.
#include "PlaySceneFixture.h"

#include "table/ReadTxtHelper.h"

#include "framework/ActionManager.h"

#include "engine/storage/Files.h"


namespace spider::test {
namespace {

using Choice = PlayScene::StartChoice;

// The saved state is weighed in a fixed order. Send gives Reshuffle whether or not the saved table
// is sound. After that an unsound table gives NewGame, even with popups queued: Celebrate, false,
// 1 is a new game. A sound table is restored, except that the two Celebrate states also need a
// pending count above zero.
TEST(StartChoiceTest, TheSavedGameDecides) {
    struct Case {
        GameState state;
        bool sound;
        int pending;
        Choice choice;
    };
    const Case cases[] = {
        {GameState::Send, true, 0, Choice::Reshuffle},         // quit while dealing
        {GameState::Send, false, 0, Choice::Reshuffle},
        {GameState::Ready, false, 0, Choice::NewGame},         // no sound saved table
        {GameState::Gaming, false, 1, Choice::NewGame},
        {GameState::Ready, true, 0, Choice::Restore},
        {GameState::Gaming, true, 0, Choice::Restore},
        {GameState::Animation, true, 0, Choice::Restore},
        {GameState::Celebrate, true, 0, Choice::NewGame},      // won, nothing queued
        {GameState::Celebrate_Finish, true, 0, Choice::NewGame},
        {GameState::Celebrate, true, 1, Choice::Restore},      // won, its popups still queued
        {GameState::Celebrate_Finish, true, 2, Choice::Restore},
        {GameState::Celebrate, false, 1, Choice::NewGame},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayScene::ChooseStart(c.state, c.sound, c.pending), c.choice)
            << int(c.state) << " " << c.sound << " " << c.pending;
}

class StartTest : public PlaySceneFixture {
protected:
    // Reads the cards by their slot in the table, not by pile, so the result can be compared
    // directly with a stored deal's list.
    std::vector<int> Identities() const {
        std::vector<int> out;
        for (int k = 0; k < PokerTable::kCards; ++k) out.push_back(scene->table.PokerAt(k)->Index());
        return out;
    }
};

TEST_F(StartTest, AFreshPlayerGetsTheFirstStoredOneSuitDeal) {
    Open();
    RunTo(3);
    const auto text = engine::Files::ReadText(SPIDER_SOURCE_DIR "/content/streaming/PokerData.txt");
    const auto first = ReadTxtHelper::ReadJson(text.value_or(""), 0);
    // Stops the test before the dereference below if the deal could not be read.
    ASSERT_TRUE(first);
    EXPECT_EQ(Identities(), *first);
    EXPECT_EQ(Record().gameType, GameType::Simple);
    EXPECT_EQ(Record().newPlayerTime, 2);
    EXPECT_TRUE(Record().IsEasyGame);
    EXPECT_EQ(Record().gameState, GameState::Ready);
    EXPECT_EQ(scene->table.CheckLinks(), "");
}

TEST_F(StartTest, EachSavedGameStartsAsItShould) {
    struct Case {
        const char* what;
        GameState state;
        bool corrupt;
        bool pending;
        bool restored;
    };
    const Case cases[] = {
        {"in play", GameState::Gaming, false, false, true},
        {"quit while dealing", GameState::Send, false, false, false},
        {"won", GameState::Celebrate, false, false, false},
        {"won with its popups queued", GameState::Celebrate, false, true, true},
        {"a saved link out of range", GameState::Gaming, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A table dealt from a record without a saved one, saved as a pause saves it.
        Record().poker_index_list.reset();
        // Ready with no saved table leads to a new game. Without this line the state left by the
        // previous case, such as Celebrate, would go into the save.
        Record().gameState = GameState::Ready;
        Record().FlushData();
        Restart();
        RunTo(3);
        ASSERT_EQ(Record().gameState, GameState::Ready);
        const auto saved = Cards();
        scene->OnApplicationPause(true);
        // Set after the pause has saved the table, so that the case's own state is the one
        // flushed.
        Record().gameState = c.state;
        // The table has 104 cards, so 400 lies far outside it and the saved table counts as
        // unsound.
        if (c.corrupt) (*Record().poker_index_list)[7].poker_child_index = 400;
        Record().FlushData();

        Restart(false);
        // The action does nothing; being queued is what matters. It turns the Celebrate case from
        // a new game into a restore, and it must be there before the frames below run.
        if (c.pending) Spider::Helpers::ActionManager::Instance()->AddAction(1000.0f, [] {});
        RunTo(3);
        // Checks both directions: a game that is not restored must also show different cards.
        EXPECT_EQ(Cards() == saved, c.restored);
        EXPECT_EQ(scene->table.CheckLinks(), "");
        if (!c.restored) {
            EXPECT_EQ(Record().gameState, GameState::Ready);
        }
        // The queue is a single shared instance, so an action left in it would count as pending
        // for the next case.
        Spider::Helpers::ActionManager::Instance()->ClearAll();
    }
}

}  // namespace
}  // namespace spider::test
