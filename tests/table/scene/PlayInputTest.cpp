// Playing the table with the pointer: taps and drags through the event
// system on laid-out boards, with what the player sees after each action
// (the piles, the views' places, score, moves) and the animation count back
// at 0 once the table is at rest.
#include "PlaySceneFixture.h"

#include "support/TableBoard.h"

#include "framework/GameData.h"
#include "table/TipInformation.h"
#include "table_aids/LevelCompletedScene.h"
#include "framework/MySceneManager.h"
#include "ui_kit/LocalizationHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

#include <cmath>

namespace spider::test {
namespace {

constexpr double kFrame = 1.0 / 120.0;

class PlayInputTest : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        OpenDealt();
    }

    // A card's visible strip (its top), or any place of the card's, on screen.
    engine::Vector2 OnScreen(const Poker* card, float up = 40) const {
        return ScreenOf(card->transform(), {0, up, 0});
    }
    // Picks the card up and lets it go at `to`, moving there in steps.
    void Drag(const Poker* card, engine::Vector2 to) {
        engine::Input& input = engine::Input::Of(*world);
        const engine::Vector2 from = OnScreen(card);
        input.QueuePointerDown(from);
        Step(kFrame);
        for (int k = 1; k <= 10; ++k) {
            input.QueuePointerMove(from + (to - from) * (float(k) / 10.0f));
            Step(kFrame);
        }
        input.QueuePointerUp(to);
        Step(kFrame);
    }
    // Frames until the table is at rest again (at most `limit` seconds).
    void Settle(double limit = 5) {
        for (double t = 0; t < limit; t += kFrame) {
            Step(kFrame);
            if (scene->move_Count == 0 && scene->CanClickPoker() && scene->curr_status == 0) return;
        }
        ADD_FAILURE() << "the table is still busy: move_Count " << scene->move_Count;
    }
    void ExpectAtRest(const char* after) {
        EXPECT_EQ(scene->move_Count, 0) << after;
        EXPECT_EQ(scene->table.CheckLinks(), "") << after;
    }
    bool Near(engine::Vector3 a, engine::Vector3 b) const {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    }
    std::string Text(const char* key) const {
        auto strings = Tarnwick::Localization::LocalizationHelper::Get();
        return strings ? strings->GetString(key, "") : "";
    }
};

// Every column holds a card, so a card with no column one rank higher has no target.
constexpr const char* kFull =
    "13: #5h 7s | 14: 8s | 15: 8h | 16: 2d | 17: 2d | 18: 2c | 19: 2c | 20: 3h | 21: 3h | 22: Kd";

TEST_F(PlayInputTest, ATapMovesTheRunToItsColumnOrShakesIt) {
    Lay(GameType::Hard, kFull);
    Click(Last(13));
    // Four suits: the seven of spades goes onto the eight of spades; the five turns up at once.
    EXPECT_EQ(Pile(14), "8s 7s");
    EXPECT_EQ(Pile(13), "5h");
    Settle();
    ExpectAtRest("the move");
    EXPECT_EQ(Last(14)->transform()->parent(), Chain(14)[0]->transform());
    EXPECT_TRUE(Near(Last(14)->transform()->localPosition(), {0, -56, 0}));
    EXPECT_EQ(Record().score, 499);
    EXPECT_EQ(Record().gameStepNumber, 1);
    EXPECT_EQ(Record().gameState, GameState::Gaming);
    EXPECT_EQ(scene->tipInformation->score_Text->text(), "499");
    EXPECT_EQ(scene->tipInformation->step_Text->text(), "1");

    // The King has nowhere to go: it shakes in the card layer for 0.2 s and
    // comes back; a tap meanwhile is refused.
    Poker* king = Last(22);
    const engine::Vector3 kingAt = king->transform()->position();
    Click(king);
    EXPECT_TRUE(king->IsShake);
    EXPECT_EQ(king->transform()->parent(), scene->table.poker_parent.get());
    Click(Last(14));
    EXPECT_EQ(Pile(14), "8s 7s");
    Settle();
    ExpectAtRest("the shake");
    EXPECT_FALSE(king->IsShake);
    EXPECT_EQ(king->transform()->parent(), scene->table.StackAt(22)->transform());
    EXPECT_TRUE(Near(king->transform()->position(), kingAt));
    EXPECT_EQ(Record().score, 499);
    EXPECT_EQ(Record().gameStepNumber, 1);
}

TEST_F(PlayInputTest, ADragLandsOnTheColumnUnderItOrFliesBack) {
    Lay(GameType::Hard, kFull);
    // Over the eight of hearts: any suit takes a run by hand.
    Drag(Last(13), OnScreen(Last(15), -20));
    Settle();
    ExpectAtRest("the drop");
    EXPECT_EQ(Pile(15), "8h 7s");
    EXPECT_EQ(Pile(13), "5h");
    EXPECT_TRUE(Near(Last(15)->transform()->localPosition(), {0, -56, 0}));
    EXPECT_EQ(Record().score, 499);
    EXPECT_EQ(Record().gameStepNumber, 1);
    EXPECT_FALSE(scene->isDragingPoker);

    // Over a two it does not fit: back where it was, nothing counted.
    Poker* seven = Last(15);
    Drag(seven, OnScreen(Last(16), -20));
    Settle();
    ExpectAtRest("the fly-back");
    EXPECT_EQ(Pile(15), "8h 7s");
    EXPECT_EQ(seven->transform()->parent(), Chain(15)[0]->transform());
    EXPECT_TRUE(Near(seven->transform()->localPosition(), {0, -56, 0}));
    EXPECT_EQ(Record().score, 499);
    EXPECT_EQ(Record().gameStepNumber, 1);
    EXPECT_FALSE(scene->isDragingPoker);
}

TEST_F(PlayInputTest, TheStockDealsARowOrShowsTheNoDealNotice) {
    Lay(GameType::Simple, "13: Ks | 14: 9s");
    // Not allowed onto empty columns: the notice, with the empty columns lit.
    Record().NoSubDeal = false;
    Click(Last(8));
    engine::Transform* mask = scene->transform()->Find(PlayScene::kHintMask);
    ASSERT_TRUE(mask->gameObject()->activeSelf());
    EXPECT_EQ(mask->Find("InitText/Text")->gameObject()->GetComponent<engine::Text>()->text(),
              Text("No_Deal_Description"));
    EXPECT_EQ(mask->childCount(), 2 + 8);
    EXPECT_EQ(Chain(8).size(), 102u);
    const double shown = Since();
    while (mask->gameObject()->activeSelf() && Since() < shown + 3) Step(kFrame);
    EXPECT_NEAR(Since() - shown, 2.0, 0.02);
    EXPECT_EQ(mask->childCount(), 2);
    ExpectAtRest("the notice");
    EXPECT_EQ(Record().score, 500);

    // Allowed: the top ten cards go to the ten columns, each face up.
    Record().NoSubDeal = true;
    const std::vector<Poker*> stock = Chain(8);
    Click(stock.front());
    EXPECT_EQ(scene->curr_status, 1);
    EXPECT_EQ(Record().score, 499);
    EXPECT_EQ(Record().gameStepNumber, 0);
    RunTo(Since() + 0.4);
    EXPECT_EQ(scene->curr_status, 0);
    EXPECT_EQ(Record().gameStepNumber, 1);
    Settle();
    ExpectAtRest("the deal");
    EXPECT_EQ(Chain(8).size(), 92u);
    for (int k = 0; k < 10; ++k) {
        Poker* dealt = stock[stock.size() - 1 - k];
        EXPECT_EQ(Last(13 + k), dealt) << k;
        EXPECT_TRUE(dealt->is_face) << k;
    }
    EXPECT_FALSE(scene->isSend);
}

TEST_F(PlayInputTest, ACompletedRunFliesToTheFirstFoundation) {
    Lay(GameType::Simple, "13: #3s Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: As");
    Click(Last(14));
    Settle();
    ExpectAtRest("the collection");
    EXPECT_EQ(Pile(13), "3s");
    EXPECT_EQ(scene->table.GetPoker_Child_Count(scene->table.StackAt(0)), 13);
    EXPECT_EQ(Pile(14), "");
    EXPECT_EQ(Record().score, 599);
    EXPECT_EQ(Record().gameStepNumber, 1);
    const auto foundation = Chain(0);
    for (const Poker* c : foundation) EXPECT_TRUE(Near(c->transform()->localPosition(), {})) << c->pokerNumber;
}

// A column that would reach past the play height shares it among its
// face-up steps once a card lands on it, with a tween; taken off again, the
// standard steps come back.
TEST_F(PlayInputTest, ALongColumnSqueezesToThePlayHeight) {
    const float d = scene->DisplayDistance();
    ASSERT_GT(d, 700.0f);
    // f face-down cards, then face-up Kings to Aces of one suit, down to a 2.
    const int f = 30;
    const int up = int(std::ceil((d - 23.0f * f) / 56.0f));
    ASSERT_LE(up, 12) << "the play height is too tall for one run";
    std::string column = "13:";
    for (int k = 0; k < f; ++k) column += std::string(" #") + kRanks[1 + k % 12] + "s";
    for (int r = 13; r > 13 - up + 1; --r) column += std::string(" ") + kRanks[r] + "s";
    const int next = 13 - up + 1;
    Lay(GameType::Simple, column + " | 14: " + kRanks[next] + "s");
    Click(Last(14));
    Settle();
    ExpectAtRest("the squeeze");
    const auto cards = Chain(13);
    const int n = static_cast<int>(cards.size());
    ASSERT_EQ(n, f + up);
    const float step = (d - 23.0f * f) / float(n - f);
    EXPECT_LT(step, 56.0f);
    for (int k = 1; k < n; ++k)
        EXPECT_NEAR(cards[k]->transform()->localPosition().y, cards[k - 1]->is_face ? -step : -23.0f, 0.01f) << k;

    // Back to the empty column it came from.
    Click(Last(13));
    Settle();
    ExpectAtRest("the release");
    const auto left = Chain(13);
    for (std::size_t k = 1; k < left.size(); ++k)
        EXPECT_NEAR(left[k]->transform()->localPosition().y, left[k - 1]->is_face ? -56.0f : -23.0f, 0.01f) << k;
}

// Seven foundations full, the eighth run one Ace short.
std::string NearWon() {
    std::string text;
    for (int f = 0; f < 7; ++f) text += std::to_string(f) + ": As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks | ";
    return text + "13: Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: As";
}

class PlayWinTest : public PlayInputTest {
protected:
    // Plays the last Ace through the pointer and runs until the win animation starts.
    void PlayToTheWin() {
        Lay(GameType::Simple, NearWon());
        Record().gameTime = 42;
        gameBefore = scene->gameNumber;
        Click(Last(14));
        while (Record().gameState != GameState::Celebrate && Since() < 10) Step(kFrame);
        ASSERT_EQ(Record().gameState, GameState::Celebrate);
        EXPECT_EQ(Record().score, 599);
        EXPECT_EQ(Record().gameStepNumber, 1);
        EXPECT_TRUE(scene->table.JudgeGameWin());
        EXPECT_FALSE(scene->CanClickPoker());
        while (scene->timing_running && Since() < 20) Step(kFrame);
        EXPECT_FALSE(scene->timing_running);
        EXPECT_FALSE(Skip()->activeSelf());
        start = Since();
    }
    engine::GameObject* Skip() const { return scene->skip_animation_background->gameObject(); }
    // The post-win queue ends with the level-completed popup: collects, and
    // runs until the next game is being dealt.
    void AnswerThePopup() {
        const auto popup = [] {
            return dynamic_cast<LevelCompletedScene*>(
                Tarnwick::ScenesManager::MySceneManager::GetDefault()->GetTopScene());
        };
        const double until = Since() + 10;
        // As a player could: once it has opened and its input lock is over.
        while (Since() < until && !(popup() && popup()->SceneState == Tarnwick::ScenesManager::BaseScene::Opened &&
                                    MyStackHelper::StackLocks().empty()))
            Step(kFrame);
        ASSERT_TRUE(popup());
        engine::Transform* collect = popup()->transform()->Find(LevelCompletedScene::kQuitButton);
        collect->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
        while (Since() < until + 10 && Record().gameState != GameState::Send) Step(kFrame);
        ASSERT_EQ(Record().gameState, GameState::Send);
    }
    int gameBefore = 0;
    double start = 0;
};

TEST_F(PlayWinTest, TheEighthRunWinsAndTheTableClosesTheGameByItself) {
    PlayToTheWin();
    const float clock = Record().gameTime;
    RunTo(start + 1.05);
    EXPECT_TRUE(Skip()->activeSelf());
    EXPECT_EQ(scene->gameNumber, gameBefore);
    EXPECT_EQ(Record().gameTime, clock);
    // About four seconds in, the table presses the skip button itself.
    RunTo(start + 3.9);
    EXPECT_FALSE(scene->solitaire_completed);
    RunTo(start + 4.1);
    EXPECT_TRUE(scene->solitaire_completed);
    EXPECT_EQ(scene->gameNumber, gameBefore);
    AnswerThePopup();
    EXPECT_EQ(scene->gameNumber, gameBefore + 1);
    EXPECT_FALSE(Skip()->activeSelf());
    RunTo(Since() + 3.5);
    EXPECT_EQ(Record().gameState, GameState::Ready);
    ExpectAtRest("the next deal");
    EXPECT_EQ(Record().score, 500);
    EXPECT_EQ(Record().gameStepNumber, 0);
    EXPECT_TRUE(scene->timing_running);
    EXPECT_TRUE(scene->CanClickPoker());
    for (int f = 0; f < 8; ++f) EXPECT_EQ(Chain(f).size(), 0u) << f;
    // The win animation's fading stopped at the deal: every card shows.
    for (int k = 0; k < PokerTable::kCards; ++k) {
        const auto* group = scene->table.PokerAt(k)->GetComponent<engine::CanvasGroup>();
        EXPECT_EQ(group ? group->alpha() : 1.0f, 1.0f) << k;
    }
}

// The skip button takes the pointer while the table does not; its press
// closes the game, and the table's own press later closes nothing more.
TEST_F(PlayWinTest, ASkipClosesTheGameOnce) {
    PlayToTheWin();
    RunTo(start + 2);
    Click(engine::Vector2{540, 960});
    EXPECT_TRUE(scene->solitaire_completed);
    EXPECT_EQ(Record().statistics_datas->at(1).win_number, 1);
    AnswerThePopup();
    EXPECT_EQ(scene->gameNumber, gameBefore + 1);
    RunTo(Since() + 6);
    EXPECT_EQ(scene->gameNumber, gameBefore + 1);
    EXPECT_EQ(Record().statistics_datas->at(1).win_number, 1);
    EXPECT_EQ(Record().gameState, GameState::Ready);
    ExpectAtRest("the skip");
    EXPECT_TRUE(scene->CanClickPoker());
}

}  // namespace
}  // namespace spider::test
