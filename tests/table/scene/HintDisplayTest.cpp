// The hint on the table: the dim, each move's copy fading in over its card,
// gliding onto its destination and fading out with the counter, the end;
// the fallbacks (empty column, the stock's blink, the no-move offer), the
// few-cards explanation, and a tap on the mask at any moment.
#include "PlaySceneFixture.h"

#include "support/HintBoardText.h"
#include "support/TableBoard.h"

#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "table_aids/BottomUI.h"
#include "table_aids/NoMove.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"

#include <cmath>

namespace spider::test {
namespace {

using Tarnwick::ScenesManager::MySceneManager;

// One manual frame. The instants in the hint tables are multiples of it, so a frame ends on each
// of them.
constexpr double kFrame = 0.05;

// Adds a clock to the table fixture that starts over with each hint, and readers for what the hint
// puts on screen. The tests compare those readings with the expected values at chosen instants.
class HintDisplayTest : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        OpenDealt();
        // The idle timer would start hints of its own.
        Record().IsAutoHint = false;
        bar = scene->bottomUI.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use bar and
        // mask without checks of their own.
        ASSERT_TRUE(bar);
        mask = scene->transform()->Find(PlayScene::kHintMask);
        ASSERT_TRUE(mask);
    }

    void Lay(GameType type, const std::string& text) {
        LayOutBoard(scene->table, type, CompleteBoard(type, text));
        Step(kFrame);
    }
    // Starts a hint; Since() counts from here.
    void Hint() {
        // No frame passes between the start of the hint and the reading of the clock, so Elapsed()
        // is 0 on return and an instant of 0.0 shows what the call itself has done.
        bar->InitFunc();
        start_ = engine::Time::timeAsDouble();
    }
    double Elapsed() const { return engine::Time::timeAsDouble() - start_; }
    // Steps until the clock is within half a frame of t. The half frame absorbs rounding in the
    // summed steps: for 0.35 the last step starts at 0.30, since 0.30 + 0.025 is below 0.35, and
    // none starts at 0.35. A t already passed steps nothing.
    void RunHintTo(double t) {
        while (Elapsed() + kFrame / 2 < t) Step(kFrame);
    }

    // The pile must hold a card: back() on an empty chain is undefined.
    Poker* Last(int pile) const { return Chain(pile).back(); }
    bool MaskShown() const { return mask->gameObject()->activeSelf(); }
    float MaskAlpha() const { return mask->gameObject()->GetComponent<engine::Image>()->color().a; }
    // The counter's text, "" while it is hidden.
    std::string Counter() const {
        const engine::Transform* round = mask->Find("RoundText");
        // Asks for activity in the hierarchy, so a counter under a hidden mask reads as hidden
        // whatever its own flag says.
        if (!round->gameObject()->activeInHierarchy()) return "";
        return round->gameObject()->GetComponent<engine::Text>()->text();
    }
    // The copies on screen: what shows in the card layer while the table is at rest.
    std::vector<engine::Transform*> Copies() const {
        // Skips inactive children. The copies of later moves wait in the layer unseen, so this can
        // be smaller than the layer's childCount().
        std::vector<engine::Transform*> shown;
        const engine::Transform* layer = scene->table.poker_parent.get();
        for (int k = 0; k < layer->childCount(); ++k)
            if (layer->GetChild(k)->gameObject()->activeSelf()) shown.push_back(layer->GetChild(k));
        return shown;
    }
    static float Alpha(const engine::Transform* copy) {
        return copy->gameObject()->GetComponent<engine::CanvasGroup>()->alpha();
    }
    // Taps through the real input path, at the mask's own position seen by its canvas's camera.
    // Press and release fall on separate frames, so a tap moves the hint's clock on by 0.1 s.
    void TapMask() {
        engine::Input& input = engine::Input::Of(*world);
        const engine::Camera* camera = engine::Canvas::Of(mask)->rootCanvas()->worldCamera();
        const engine::Vector3 p = camera->WorldToScreenPoint(mask->position());
        input.QueuePointerDown({p.x, p.y});
        Step(kFrame);
        input.QueuePointerUp({p.x, p.y});
        Step(kFrame);
    }
    void ExpectEnded(const char* when) {
        EXPECT_FALSE(bar->IsHint) << when;
        EXPECT_FALSE(MaskShown()) << when;
        // Counts inactive children too, so a copy that is merely hidden fails here.
        EXPECT_EQ(scene->table.poker_parent->childCount(), 0) << when << ": copies left in the card layer";
        EXPECT_FALSE(bar->hint) << when;
    }

    BottomUI* bar = nullptr;
    engine::Transform* mask = nullptr;

private:
    // Stays 0 in a test that does not call Hint(); Elapsed() is then the engine's time itself.
    double start_ = 0;
};

// Two moves, 8s onto 9s and 5d onto 6d; the stock holds the rest.
constexpr const char* kTwoMoves = "13: #2h 8s | 14: #3h 9s | 15: #4h 5d | 16: #5h 6d | 8: #Ac";

TEST_F(HintDisplayTest, EachMoveFadesInGlidesAndFadesOutInTurnUnderItsCounter) {
    Lay(GameType::Hard, kTwoMoves);
    const Poker* first = Last(13);
    const engine::Vector3 from = InLayer(first);
    engine::Vector3 to = InLayer(Last(14));
    // The copy lands one face-up step, 56 units, below the 9s, where the card itself would lie.
    to.y += -56;
    const engine::Vector3 secondFrom = InLayer(Last(15));
    struct Instant {
        double t;
        float mask;           // the mask's alpha; -1: hidden
        const char* counter;  // "" hidden
        int copies;
        float alpha = -1;     // the copy's, when one shows
        float along = -1;     // how far along from its card to its destination
        bool second = false;  // the copy of the second move
    };
    // The first move takes 0.3 s to 2.2 s: 0.1 s unseen, 0.3 s fading in, 1 s gliding, 0.2 s at
    // rest, 0.3 s fading out. The second takes the same from 2.2 s to 4.1 s. The eases are
    // quadratic, so halfway in time is 1 - 0.5 * 0.5 = 0.75 of the way: the dim reads 0.5 * 0.75 =
    // 0.375 at 0.15 s, and the fade out leaves 0.25 at 2.05 s.
    const Instant instants[] = {
        {0.0, 0, "", 0},
        {0.15, 0.375f, "", 0},  // the dim eases out over 0.3 s
        {0.3, 0.5f, "", 0},
        {0.35, 0.5f, "Hint:   1/2", 1, 0, 0},  // the copy over its card, 0.1 s unseen
        {0.55, 0.5f, "Hint:   1/2", 1, 0.75f, 0},
        {0.7, 0.5f, "Hint:   1/2", 1, 1, 0},
        {1.2, 0.5f, "Hint:   1/2", 1, 1, 0.75f},  // the glide of 1 s
        {1.7, 0.5f, "Hint:   1/2", 1, 1, 1},
        {1.9, 0.5f, "Hint:   1/2", 1, 1, 1},
        {2.05, 0.5f, "Hint:   1/2", 1, 0.25f, 1},
        {2.2, 0.5f, "Hint:   2/2", 1, 0, 0, true},  // 1.9 s a move
        {4.1, 0.5f, "Hint:   2/2", 0},
        {4.25, 0.125f, "Hint:   2/2", 0},  // the mask clears over 0.3 s
        {4.4, -1, "", 0},
    };
    Hint();
    EXPECT_TRUE(bar->IsHint);
    for (const Instant& at : instants) {
        RunHintTo(at.t);
        SCOPED_TRACE(at.t);
        EXPECT_EQ(MaskShown(), at.mask >= 0);
        if (at.mask >= 0) {
            EXPECT_NEAR(MaskAlpha(), at.mask, 1e-3);
        }
        EXPECT_EQ(Counter(), at.counter);
        const auto copies = Copies();
        // Fatal on a mismatch, because copies[0] is read below.
        ASSERT_EQ(copies.size(), std::size_t(at.copies));
        EXPECT_EQ(bar->IsHint, at.mask >= 0);
        // A row without a copy keeps -1 for alpha and along, which must not be compared.
        if (copies.empty()) continue;
        EXPECT_NEAR(Alpha(copies[0]), at.alpha, 1e-3);
        const engine::Vector3 start = at.second ? secondFrom : from;
        const engine::Vector3 end = at.second ? InLayer(Last(16)) + engine::Vector3{0, -56, 0} : to;
        const engine::Vector3 p = copies[0]->localPosition();
        // along is the eased share of the path, so the place is a plain interpolation: 0.75 at 1.2
        // s means three quarters of the way from the card to its destination.
        EXPECT_NEAR(p.x, start.x + (end.x - start.x) * at.along, 1e-2);
        EXPECT_NEAR(p.y, start.y + (end.y - start.y) * at.along, 1e-2);
    }
    ExpectEnded("after the hint");
    // The hint moved nothing.
    EXPECT_EQ(PileText(scene->table, 13), "#2h 8s");
    EXPECT_EQ(scene->table.CheckLinks(), "");
}

TEST_F(HintDisplayTest, ACopyCarriesTheRunOnItsCard) {
    Lay(GameType::Hard, "13: #2h 8s 7s 6s | 14: #3h 9d | 8: #Ac");
    // Drops what was logged while the board was laid out, so the count below covers the hint
    // alone.
    log.Clear();
    Hint();
    RunHintTo(0.35);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "every part of a card view copies";
    const auto copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    // Three cards' pictures, but no cards: the table still counts 104.
    int backs = 0;
    // Each picture of a card has one back, so the backs count the cards in the copy: 8s, 7s and 6s
    // give 3.
    for (const engine::Image* image : copies[0]->GetComponentsInChildren<engine::Image>(true))
        backs += image->gameObject()->name() == Poker::kPokerBack;
    EXPECT_EQ(backs, 3);
    EXPECT_TRUE(copies[0]->GetComponentsInChildren<Poker>(true).empty());
    // A copy that kept its Poker components would raise this above 104 and be taken for real cards
    // by a search of the world.
    EXPECT_EQ(world->FindObjectsOfType<Poker>(true).size(), std::size_t(PokerTable::kCards));
    EXPECT_EQ(copies[0]->gameObject()->GetComponent<engine::CanvasGroup>()->blocksRaycasts(), false);
}

TEST_F(HintDisplayTest, ATapOnTheMaskEndsTheHintAtAnyMoment) {
    Lay(GameType::Hard, kTwoMoves);
    // The taps fall in the dim, the first copy's fade in, its glide, and the second copy's glide,
    // which runs from 2.6 s to 3.6 s.
    for (double tap : {0.1, 0.5, 1.2, 3.0}) {
        SCOPED_TRACE(tap);
        Hint();
        RunHintTo(tap);
        TapMask();
        ExpectEnded("at once");
        // Waits longer than the 1.9 s of a move, so a step of the dismissed hint that was still
        // pending would have shown itself by now.
        RunHintTo(tap + 2.5);
        ExpectEnded("and nothing more comes");
    }
}

TEST_F(HintDisplayTest, ANewHintDuringTheLastOnesDimShowsOnlyItself) {
    Lay(GameType::Hard, kTwoMoves);
    Hint();
    RunHintTo(0.1);
    TapMask();  // dismissed at 0.2
    Hint();     // the first dim would have ended at 0.3
    // This is 0.4 s on the first hint's clock, past the end of its dim, but still within the
    // second hint's own. A copy or a counter here could come only from the first.
    RunHintTo(0.2);
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(Counter(), "");
    RunHintTo(0.35);
    EXPECT_EQ(Counter(), "Hint:   1/2");
    EXPECT_EQ(Copies().size(), 1u);
    // The first hint's end would clear the mask here.
    RunHintTo(4.05);
    // The first hint's clock stands at 4.25 s, where its clearing would have brought the mask down
    // to 0.125. The second starts to clear at 4.1 s of its own, so the mask must still be at 0.5.
    EXPECT_NEAR(MaskAlpha(), 0.5f, 1e-3);
    RunHintTo(4.4);
    ExpectEnded("once its own moves have shown");
    // A hint started over one that shows replaces it.
    Hint();
    RunHintTo(1.2);
    Hint();
    RunHintTo(0.35);
    EXPECT_EQ(Counter(), "Hint:   1/2");
    // Both copies are made at the start, the second one inactive. Copies left from the replaced
    // hint would raise the count above 2.
    EXPECT_EQ(scene->table.poker_parent->childCount(), 2) << "the new hint's two copies only";
    RunHintTo(4.4);
    ExpectEnded("once the second hint's moves have shown");
}

TEST_F(HintDisplayTest, ABusyTableOrAGameNotInPlayRefusesTheHint) {
    Lay(GameType::Hard, kTwoMoves);
    scene->move_Count = 1;
    Hint();
    EXPECT_FALSE(bar->IsHint);
    EXPECT_FALSE(MaskShown());
    // Cleared first, so that the game state alone is the reason for the refusals below.
    scene->move_Count = 0;
    for (GameState state : {GameState::Send, GameState::Animation, GameState::Celebrate}) {
        Record().gameState = state;
        Hint();
        EXPECT_FALSE(bar->IsHint);
        EXPECT_FALSE(MaskShown());
    }
}

TEST_F(HintDisplayTest, WithNothingToMoveTheLastCardOfTheTallestColumnGoesIntoTheFirstEmptyOne) {
    Record().NoSubDeal = false;
    Lay(GameType::Hard, "13: 8h | 14: Kc Qc Jc 10c | 15: | 16: | 8: #Ac");
    Hint();
    RunHintTo(0.35);
    EXPECT_EQ(Counter(), "Hint:   1/1");
    RunHintTo(1.7);
    const auto copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    // An empty column has no card to lie below, so the destination is the base of pile 15 itself,
    // without the 56-unit step.
    const engine::Vector3 base = BaseInLayer(15);
    EXPECT_NEAR(copies[0]->localPosition().x, base.x, 1e-2);
    EXPECT_NEAR(copies[0]->localPosition().y, base.y, 1e-2);
}

TEST_F(HintDisplayTest, WithNothingToMoveTheHighestStockPileBlinksUntilTheMaskIsTapped) {
    Lay(GameType::Hard, "13: 9s | 14: Ks Qs Js | 15: | 9: #Ac | 11: #Ad #Ad");
    Hint();
    struct Instant {
        double t;
        float back;
    };
    // Linear, 1 s down and 1 s up, without end.
    const Instant instants[] = {{0.35, 0.95f}, {0.8, 0.5f}, {1.3, 0}, {1.8, 0.5f}, {2.3, 1}, {10.3, 1}, {10.8, 0.5f}};
    for (const Instant& at : instants) {
        RunHintTo(at.t);
        SCOPED_TRACE(at.t);
        const auto copies = Copies();
        ASSERT_EQ(copies.size(), 1u);
        // One back alone, although pile 11 holds two cards.
        ASSERT_EQ(copies[0]->childCount(), 1);
        const engine::Transform* back = copies[0]->GetChild(0);
        EXPECT_EQ(back->gameObject()->name(), Poker::kPokerBack);
        EXPECT_NEAR(back->gameObject()->GetComponent<engine::Image>()->color().a, at.back, 1e-3);
        const engine::Vector3 pile = BaseInLayer(11);
        EXPECT_NEAR(copies[0]->localPosition().x, pile.x, 1e-2);
        EXPECT_NEAR(copies[0]->localPosition().y, pile.y, 1e-2);
        EXPECT_TRUE(bar->IsHint);
    }
    TapMask();
    ExpectEnded("tapped");
}

TEST_F(HintDisplayTest, WithNothingAtAllTheNoMoveOfferOpensAndTheWandButtonIsOpened) {
    // Supplies a template with just the NoMove component, enough for the offer to open as a scene
    // above the table.
    LoadPack("no_move_test.assetbundle", {{"no_move.prefab", R"({"name": "no_move", "components": [{"type": "NoMove"}]})"}});
    Lay(GameType::Hard, "13: 9s");
    // Must be false beforehand, or the check at the end would prove nothing.
    ASSERT_FALSE(Record().open_magic);
    Hint();
    RunHintTo(0.35);
    ExpectEnded("the offer instead");
    MySceneManager* stack = MySceneManager::GetDefault();
    // The table and the offer above it.
    ASSERT_EQ(stack->SceneCount(), 2);
    EXPECT_TRUE(dynamic_cast<NoMove*>(stack->GetTopScene()));
    EXPECT_TRUE(Record().open_magic);
}

TEST_F(HintDisplayTest, TheAfterMoveCheckOpensTheOfferOnlyWhenNothingIsLeft) {
    LoadPack("no_move_test.assetbundle", {{"no_move.prefab", R"({"name": "no_move", "components": [{"type": "NoMove"}]})"}});
    struct Case {
        const char* name;
        const char* board;
        bool offer;
    };
    const Case cases[] = {
        {"a card in the stock", "13: 9s | 22: 9h | 12: #Ac", false},
        {"a move left", "13: 9s | 22: #3h 8d", false},
        {"an empty column", "13: 9s | 22:", false},
        {"nothing", "13: 9s | 22: 9h", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(GameType::Hard, c.board);
        bar->HadHint();
        Step(kFrame);
        MySceneManager* stack = MySceneManager::GetDefault();
        EXPECT_EQ(stack->SceneCount(), c.offer ? 2 : 1);
        // Closes the offer so that a following case would again start from the table alone.
        if (stack->SceneCount() > 1) stack->Close();
        RunHintTo(Elapsed() + 1);
    }
}

TEST_F(HintDisplayTest, AMoveThatLeavesNothingOpensTheOfferOnceItHasLanded) {
    LoadPack("no_move_test.assetbundle", {{"no_move.prefab", R"({"name": "no_move", "components": [{"type": "NoMove"}]})"}});
    // 8d onto 9s turns up a 3h that goes nowhere.
    Lay(GameType::Hard, "13: 9s | 22: #3h 8d");
    const Poker* card = Last(22);
    const engine::Camera* camera = engine::Canvas::Of(card->transform())->rootCanvas()->worldCamera();
    const engine::Vector3 at = camera->WorldToScreenPoint(card->transform()->TransformPoint({0, 40, 0}));
    engine::Input& input = engine::Input::Of(*world);
    input.QueuePointerDown({at.x, at.y});
    // Short frames keep the tap itself from using up much of the flight's time.
    Step(1.0 / 120.0);
    input.QueuePointerUp({at.x, at.y});
    Step(1.0 / 120.0);
    MySceneManager* stack = MySceneManager::GetDefault();
    // The pile's links change with the tap, before the card has finished its flight, so the board
    // already reads as moved here.
    ASSERT_EQ(PileText(scene->table, 13), "9s 8d");
    // The flight takes 0.3 s and the check comes 0.1 s after the landing.
    RunTo(Since() + 0.35);
    // The card has landed at about 0.3 s, but the check is not due until about 0.4 s.
    EXPECT_EQ(stack->SceneCount(), 1);
    RunTo(Since() + 0.2);
    EXPECT_EQ(stack->SceneCount(), 2);
    EXPECT_TRUE(dynamic_cast<NoMove*>(stack->GetTopScene()));
}

TEST_F(HintDisplayTest, NineCardsOrFewerLightTheEmptyColumnsAndExplain) {
    // Nine face-up cards, 1 + 1 + 6 + 1, in four columns leave six empty, hence the six lights
    // below.
    Lay(GameType::Hard,
        "13: 5s | 14: 4h | 15: 6d 5d 4d 3d 2d Ad | 16: Kh | 17: | 18: | 19: | 20: | 21: | 22: | 8: #Ac");
    engine::Transform* panel = mask->Find("InitText");
    auto* label = mask->Find("InitText/Text")->gameObject()->GetComponent<engine::Text>();
    const auto lights = [&] {
        std::vector<engine::Image*> out;
        for (int k = 0; k < mask->childCount(); ++k)
            if (mask->GetChild(k)->gameObject()->name() == "hint_light")
                out.push_back(mask->GetChild(k)->gameObject()->GetComponent<engine::Image>());
        return out;
    };
    struct Instant {
        double t;
        float light;  // every light's alpha
        float text;   // the panel's and label's alpha
        bool shown;
    };
    // Both start at 0.3 s with quadratic eases. A light takes 0.5 s up and 0.5 s down, three times
    // over: at 0.35 s it is a tenth of the way, 1 - 0.9 * 0.9 = 0.19. The text takes 1 s to
    // appear, 1 - 0.95 * 0.95 = 0.0975 at that instant, stays for 1 s and fades for 1 s. The mask
    // then clears from 3.3 s to 3.6 s.
    const Instant instants[] = {
        {0.35, 0.19f, 0.0975f, true}, {0.8, 1, 0.75f, true}, {1.3, 0, 1, true},  {1.8, 1, 1, true},
        {2.8, 1, 0.25f, true},        {3.3, 0, 0, true},      {3.65, 0, 0, false},
    };
    Hint();
    for (const Instant& at : instants) {
        RunHintTo(at.t);
        SCOPED_TRACE(at.t);
        EXPECT_EQ(MaskShown(), at.shown);
        // No counter at any instant, although the 4h would fit on the 5s: the explanation takes
        // the place of the moves.
        EXPECT_EQ(Counter(), "");
        if (!at.shown) continue;
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        EXPECT_EQ(label->text(), "Not enough cards are left to fill every column.");
        EXPECT_NEAR(panel->gameObject()->GetComponent<engine::Image>()->color().a, at.text, 1e-3);
        EXPECT_NEAR(label->color().a, at.text, 1e-3);
        const auto shown = lights();
        ASSERT_EQ(shown.size(), 6u);
        for (engine::Image* light : shown) {
            // A missing sprite compares as "" and fails the check instead of crashing the test.
            EXPECT_EQ(light->sprite() ? light->sprite()->name : "", "hint_light");
            EXPECT_NEAR(light->color().a, at.light, 1e-3);
        }
    }
    ExpectEnded("after the explanation");
    EXPECT_TRUE(lights().empty());
    // The panel is the no-deal notice's too: it is left as the template has it.
    EXPECT_EQ(label->color(), engine::Color::white());
}

TEST_F(HintDisplayTest, TheIdleTimerShowsAHint) {
    // Turns back on what SetUp turned off.
    Record().IsAutoHint = true;
    Lay(GameType::Hard, kTwoMoves);
    scene->HintTime = 0;
    // Allows up to 100 frames, 5 s, for the timer to fire, and stops on the frame where the hint
    // begins.
    for (int k = 0; k < 100 && !bar->IsHint; ++k) Step(kFrame);
    EXPECT_TRUE(bar->IsHint);
    EXPECT_NEAR(scene->HintTime, 0, 1e-6);
    RunTo(Since() + 0.4);
    // Hint() was not called, so the wait above uses the fixture's clock. 0.4 s after the start is
    // past the dim and within the first move.
    EXPECT_EQ(Counter(), "Hint:   1/2");
}

}  // namespace
}  // namespace spider::test
