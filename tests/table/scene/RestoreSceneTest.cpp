// Closing the program and starting it again gives back the exact table:
// the cards with their faces, links and places, the pictures they show, and
// the score, moves and clock.
#include "PlaySceneFixture.h"

#include "table/TipInformation.h"

#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "framework/ObjectsHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Text.h"

#include <algorithm>

namespace spider::test {
namespace {

class RestoreSceneTest : public PlaySceneFixture {
protected:
    // What a player sees of each card: what its view hangs under and where,
    // its background picture and its mask.
    std::vector<std::tuple<int, engine::Vector3, std::string, bool>> Views() const {
        std::vector<std::tuple<int, engine::Vector3, std::string, bool>> out;
        for (int k = 0; k < PokerTable::kCards; ++k) {
            const Poker* c = scene->table.PokerAt(k);
            // The parent as a position (104 for a base), as views differ between runs.
            const auto* below = c->transform()->parent()->gameObject()->GetComponent<Card>();
            out.emplace_back(below ? below->index_list : -1, c->transform()->localPosition(),
                             SpriteOf(c, Poker::kPokerBack), PartShown(c, Poker::kMask));
        }
        return out;
    }
    // A card moved as a move would: off the top of one column onto another,
    // the card it uncovered turned face up.
    void MoveTop(int from, int to) {
        Poker* moved = Chain(from).back();
        Poker* onto = Chain(to).back();
        scene->table.dataStore.SetPokerAndParentData(moved, onto, Card::kNone);
        scene->table.SetPokerParentAndPosition(moved);
        if (const auto left = Chain(from); !left.empty() && !left.back()->is_face) {
            left.back()->is_face = true;
            left.back()->Set_Poker_Texture(true);
        }
        scene->Set_Move_Area_PokerIsCanSelect();
    }
};

TEST_F(RestoreSceneTest, ARestartGivesBackTheExactTable) {
    Record().newPlayerTime = 11;
    Record().nextType = GameType::Hard;
    Open();
    RunTo(3);
    MoveTop(13, 14);
    MoveTop(13, 15);
    MoveTop(20, 14);
    Record().gameState = GameState::Gaming;
    Record().score = 497;
    Record().gameStepNumber = 3;
    Record().gameTime = 75.5f;
    ASSERT_EQ(scene->table.CheckLinks(), "");
    const auto cards = Cards();
    const auto views = Views();
    // Some card lies under one it does not run with: dimmed, and so after the restart.
    ASSERT_TRUE(std::any_of(views.begin(), views.end(), [](const auto& v) { return std::get<3>(v); }));

    Restart();
    RunTo(0.1);
    EXPECT_EQ(Cards(), cards);
    EXPECT_EQ(Views(), views);
    EXPECT_EQ(scene->table.CheckLinks(), "");
    // Face-up cards show a face, face-down ones the back.
    for (int k = 0; k < PokerTable::kCards; ++k) {
        const Poker* c = scene->table.PokerAt(k);
        EXPECT_NE(SpriteOf(c, Poker::kPokerBack).find(c->is_face ? "poker_front" : "poker_back_1"), std::string::npos)
            << k;
        EXPECT_EQ(PartShown(c, Poker::kNumber), c->is_face) << k;
    }
    const TipInformation* tip = scene->tipInformation.get();
    EXPECT_EQ(tip->score_Text->text(), "497");
    EXPECT_EQ(tip->step_Text->text(), "3");
    // The game goes on, and so does its clock.
    EXPECT_EQ(tip->gameTime_Text->text(), "01:15");
    RunTo(1.05);
    EXPECT_EQ(tip->gameTime_Text->text(), "01:16");
}

TEST_F(RestoreSceneTest, TheRestoredTableHoldsInputForSixTenths) {
    Open();
    RunTo(3);
    Restart();
    RunTo(0.5);
    EXPECT_EQ(scene->move_Count, 1);
    RunTo(0.7);
    EXPECT_EQ(scene->move_Count, 0);
}

TEST_F(RestoreSceneTest, ATableThatNeverDealtKeepsTheSavedOne) {
    Open();
    RunTo(3);
    const auto cards = Cards();
    scene->OnApplicationPause(true);
    // A table scene whose start never came (no cards) is paused and quits.
    auto* other = Tarnwick::ScenesManager::MySceneManager::GetDefault()->Popup<PlayScene>(PlayScene::kTemplateName);
    ASSERT_NE(other, nullptr);
    other->OnApplicationPause(true);
    other->OnApplicationQuit();
    ASSERT_TRUE(Record().poker_index_list);
    EXPECT_EQ(Record().poker_index_list->size(), 127u);
    Restart(false);
    RunTo(0.1);
    EXPECT_EQ(Cards(), cards);
}

TEST_F(RestoreSceneTest, AHiddenTableKeepsItsCardsAndAClosedOneGivesThemToThePool) {
    Open();
    RunTo(3);
    const auto cards = Cards();
    scene->gameObject()->SetActive(false);
    scene->gameObject()->SetActive(true);
    EXPECT_EQ(Cards(), cards);
    EXPECT_EQ(scene->table.CheckLinks(), "");
    using Pool = Tarnwick::Helpers::ObjectsHelper<engine::Transform>;
    EXPECT_EQ(Pool::Get()->ParkedCount("V_Poker_0"), 0u);
    Tarnwick::ScenesManager::MySceneManager::GetDefault()->Clear();
    RunTo(4);
    EXPECT_EQ(PlayScene::Get(), nullptr);
    for (int n = 0; n < PokerTable::kCards; ++n)
        EXPECT_EQ(Pool::Get()->ParkedCount("V_Poker_" + std::to_string(n)), 1u) << n;
}

}  // namespace
}  // namespace spider::test
