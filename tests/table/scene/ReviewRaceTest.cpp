// Features meeting on the real table: what one starts while another still
// runs, and the table's gates that hold it off until it can run soundly.
#include "WandSceneFixture.h"

#include "support/HintBoardText.h"
#include "support/TableBoard.h"

#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "framework/TransformExtension.h"
#include "table_aids/AutoSelectPokerButton.h"
#include "table_aids/BottomUI.h"
#include "table_aids/MagicStick.h"
#include "table_aids/NoMove.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Button.h"

#include <functional>

namespace spider::test {
namespace {

using Tarnwick::ScenesManager::MySceneManager;

constexpr double kFrame = 1.0 / 120.0;

class ReviewRaceTest : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        OpenDealt();
        Record().IsAutoHint = false;
    }
    // The board made whole: the stock holds only what the text puts there.
    void LayWhole(GameType type, const std::string& text) {
        LayOutBoard(scene->table, type, CompleteBoard(type, text));
        Step(kFrame);
    }
    NoMove* Offer() const { return dynamic_cast<NoMove*>(MySceneManager::GetDefault()->GetTopScene()); }
    bool OfferShown() const { return Offer() != nullptr; }
    bool PressReplay() const {
        engine::Transform* node = Offer() ? Offer()->transform()->Find(NoMove::kReplayButton) : nullptr;
        auto* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (!button || !node->gameObject()->activeInHierarchy()) return false;
        button->onClick.Raise();
        return true;
    }
    int CardsOn(int first, int end) const {
        int n = 0;
        for (int pile = first; pile < end; ++pile) n += static_cast<int>(Chain(pile).size());
        return n;
    }
    static constexpr const char* kNoMoveAfterRun =
        "13: #5h Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: #9d As | 15: 2c";
};

// The Ace completes the spades; the five of hearts under them turns up only
// when the run has landed. The after-move check judges the table the run
// leaves, never the one in flight (whose offer let a replay start mid-flight).
TEST_F(ReviewRaceTest, TheNoMoveOfferJudgesTheTableACollectionLeavesNotTheOneInFlight) {
    struct Case {
        const char* name;
        const char* third;  // column 15
        bool offer;
    };
    const Case cases[] = {
        {"the turned card has a move", "15: 6c", false},
        {"the turned card has none", "15: 2c", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayWhole(GameType::Hard,
                 std::string("13: #5h Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: #9d As | ") + c.third);
        Click(Last(14));
        bool offeredInFlight = false;
        for (int k = 0; k < 600 && (scene->isShou_Poker || scene->move_Count > 0); ++k) {
            Step(kFrame);
            if (scene->isShou_Poker && OfferShown()) offeredInFlight = true;
        }
        ASSERT_FALSE(scene->isShou_Poker) << "the run never landed";
        ASSERT_EQ(Pile(13), "5h");
        EXPECT_FALSE(offeredInFlight) << "no offer while the run flies";
        RunTo(Since() + 0.5);
        EXPECT_EQ(OfferShown(), c.offer);
        EXPECT_EQ(scene->table.CheckLinks(), "");
        MySceneManager* stack = MySceneManager::GetDefault();
        while (stack->SceneCount() > 1) stack->Close();
        RunTo(Since() + 0.5);
    }
}

// The offer's replay deals anew; the run that made the last move lands on
// the old table, never on the new deal.
TEST_F(ReviewRaceTest, AReplayFromTheOfferDealsASoundTableWhateverFlewBefore) {
    LayWhole(GameType::Hard, kNoMoveAfterRun);
    const int game = scene->gameNumber;
    Click(Last(14));
    for (int k = 0; k < 600 && !OfferShown(); ++k) Step(kFrame);
    ASSERT_TRUE(PressReplay());
    ASSERT_EQ(scene->gameNumber, game + 1);
    RunTo(Since() + 6);
    EXPECT_EQ(scene->table.CheckLinks(), "");
    EXPECT_EQ(CardsOn(0, PokerTable::kFirstStock), 0) << "nothing on the foundations";
    EXPECT_EQ(CardsOn(PokerTable::kFirstStock, PokerTable::kFirstColumn), 50);
    EXPECT_EQ(CardsOn(PokerTable::kFirstColumn, PokerTable::kPiles), 54);
    EXPECT_EQ(scene->move_Count, 0);
    EXPECT_FALSE(scene->isShou_Poker);
    EXPECT_TRUE(scene->CanClickPoker());
}

class ReviewAutoOfferTest : public WandSceneFixture {
protected:
    bool Offered() const { return Shown(AutoSelectPokerButton::kBackground); }
    void Settle() {
        for (int k = 0; k < 1200 && !(scene->CanClickPoker() && scene->curr_status == 0); ++k) Step(kFrame);
    }
    using PlaySceneFixture::Click;
    void Click(const Poker* card) {
        PlaySceneFixture::Click(card);
        Settle();
    }
};

// The last deal leaves every card face up in runs; a move and its undo offer
// auto-complete, and the deal's undo puts ten cards back face down.
TEST_F(ReviewAutoOfferTest, TheFinishButtonLeavesWithTheDealsUndo) {
    Lay(GameType::Simple, FoundationsOf("sssss") +
                              "5: As 2s 3s 4s As 2s 3s 4s As | 13: Ks Qs | 14: Ks Qs | 15: Ks Qs | 16: 10s 9s | "
                              "17: 10s 9s | 18: 10s 9s | 19: 7s 6s | 20: 7s 6s | 21: 7s 6s | 22: 4s 3s | "
                              "8: #2s #5s #5s #5s #8s #8s #8s #Js #Js #Js");
    Click(Last(8));
    ASSERT_EQ(Pile(13), "Ks Qs Js");
    ASSERT_EQ(Pile(22), "4s 3s 2s");
    Click(Chain(16).front());
    ASSERT_EQ(Pile(13), "Ks Qs Js 10s 9s 8s");
    ASSERT_TRUE(Offered());
    scene->Revoke(false);
    Settle();
    ASSERT_EQ(Pile(16), "10s 9s 8s");
    ASSERT_TRUE(Offered());
    scene->Revoke(false);
    Settle();
    ASSERT_EQ(Pile(8), "#2s #5s #5s #5s #8s #8s #8s #Js #Js #Js");
    EXPECT_FALSE(Offered());
}

// While the wand swings and gathers, a run flies home or auto-complete runs,
// the bar takes no press: no undo, no panel, no hint reaches the table.
class ReviewBarGateTest : public ReviewAutoOfferTest {
protected:
    void TapBar(const char* button) {
        engine::Transform* node = scene->transform()->Find(std::string(PlayScene::kBottomBar) + "/" + button);
        ASSERT_NE(node, nullptr) << button;
        const engine::Canvas* canvas = engine::Canvas::Of(node);
        engine::Camera* camera = canvas->rootCanvas()->worldCamera();
        const auto* rect = static_cast<const engine::RectTransform*>(node);
        const engine::Vector3 p =
            camera->WorldToScreenPoint(Tarnwick::Extensions::TransformExtension::GetWidgetWorldPoint(rect));
        PlaySceneFixture::Click(engine::Vector2{p.x, p.y});
    }
    std::size_t Records() { return Record().recordStep ? Record().recordStep->size() : 0; }
    // Until the feature has ended: the wand's masks down and the table at rest.
    void SettleAll() {
        for (int k = 0; k < 1200; ++k) {
            if (scene->CanClickPoker() && scene->curr_status == 0 && !Shown(scene->img_mask) &&
                !Shown(scene->auto_shoupai_mask))
                return;
            Step(kFrame);
        }
        ADD_FAILURE() << "the table is still busy";
    }
};

TEST_F(ReviewBarGateTest, NoBarPressComesBetweenAFeatureAndItsEnd) {
    struct Case {
        const char* name;
        std::function<void()> start;
        std::vector<double> at;
        std::size_t records;  // what the feature leaves: the records before it and its own
    };
    const Case cases[] = {
        {"the wand", [this] {
             Lay(GameType::Hard,
                 "13: #9h #Ks Qs 5d | 14: #Jh As 2s 3s 4s 5s | 15: 6s 7s 8s 9s 10s Js | 16: 8c | 17: 4c | 18: 2d | "
                 "19: 2c | 20: 3h | 21: 3h | 22: 9d");
             Click(Last(16));  // something to undo: the eight of clubs onto the nine of diamonds
             Record().magicCount = 1;
             scene->magicStick->MagicFunc(true);
         },
         {0.3, 0.9, 1.6},
         2},
        {"a run flying home", [this] {
             Lay(GameType::Simple, "13: #3s Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: As | 15: 5s | 16: 7s");
             Click(Last(15));  // the five onto the seven, to undo
             PlaySceneFixture::Click(Last(14));  // the Ace completes the run, which flies home
         },
         {0.4, 0.9},
         3},
    };
    MySceneManager* stack = MySceneManager::GetDefault();
    for (const Case& c : cases)
        for (const double at : c.at) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(at));
            c.start();
            RunTo(Since() + at);
            for (const char* button : {"btn_undo", "btn_pause", "btn_hint"}) TapBar(button);
            EXPECT_EQ(stack->SceneCount(), 1) << "no panel";
            EXPECT_FALSE(scene->bottomUI->IsHint) << "no hint";
            SettleAll();
            EXPECT_EQ(Records(), c.records) << "no undo";
            EXPECT_EQ(scene->table.CheckLinks(), "");
            while (stack->SceneCount() > 1) stack->Close();
        }
}

}  // namespace
}  // namespace spider::test
