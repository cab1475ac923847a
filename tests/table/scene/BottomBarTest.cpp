// The bottom bar on the real table, pressed through the event system: the
// gate that refuses presses while the table is busy, the pressed look, the
// undo button's debounce, the hint and wand buttons' conditions, the board
// tap, the mode label and the screens the buttons open.
#include "PlaySceneFixture.h"

#include "support/TableBoard.h"

#include "framework/ActionManager.h"
#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "framework/TransformExtension.h"
#include "menus/MessageScene.h"
#include "menus/SettingScene.h"
#include "progression/DailyBonusScene.h"
#include "progression/DailyMissionScene.h"
#include "progression/ProgressionComponents.h"
#include "table/GameConfig.h"
#include "table_aids/BottomUI.h"
#include "table_aids/UIAppButton.h"
#include "themes/ThemeComponents.h"
#include "themes/ThemeScene.h"
#include "ui_kit/LocalizationHelper.h"
#include "ui_kit/UIEmpty.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

#include <typeinfo>

namespace spider::test {
namespace {

using Tarnwick::ScenesManager::BaseScene;
using Tarnwick::ScenesManager::MySceneManager;

constexpr double kFrame = 1.0 / 120.0;
// Ends in a slash so that a button's name can be appended directly; the path starts below the
// scene's root, where Node searches.
constexpr const char* kBar = "main_canvas/root/solitaire_board/layout_buttons/";
// Ten columns with a card in each, eleven cards in all. The seven of spades in column 13 and the
// two of diamonds in column 16 are the moves the undo tests make.
constexpr const char* kFull =
    "13: #5h 7s | 14: 8s | 15: 8h | 16: 2d | 17: 2d | 18: 2c | 19: 2c | 20: 3h | 21: 3h | 22: Kd";

// Drives the bar with queued pointer events at real screen positions, so hit areas and raycasts
// take part in what is tested. Tests read the outcome from the game record, the active nodes and
// the top scene.
class BottomBarTest : public PlaySceneFixture {
protected:
    // The progression and theme components are registered before the table opens. The null check
    // is fatal, so a test body does not run without a bar.
    void SetUp() override {
        PlaySceneFixture::SetUp();
        RegisterProgressionComponents();
        RegisterThemeComponents();
        OpenDealt();
        Lay(GameType::Hard, kFull);
        bar = scene->bottomUI.get();
        ASSERT_NE(bar, nullptr);
    }
    engine::Transform* Node(const std::string& path) const { return scene->transform()->Find(path); }
    // Goes through the camera of the node's own root canvas, so it also serves nodes of screens
    // opened above the table. The node must exist and be a RectTransform, because the cast is
    // unchecked.
    engine::Vector2 OnScreen(const engine::Transform* node) const {
        const engine::Canvas* canvas = engine::Canvas::Of(node);
        engine::Camera* camera = canvas->rootCanvas()->worldCamera();
        const auto* rect = static_cast<const engine::RectTransform*>(node);
        const engine::Vector3 p =
            camera->WorldToScreenPoint(Tarnwick::Extensions::TransformExtension::GetWidgetWorldPoint(rect));
        return {p.x, p.y};
    }
    // Steps one frame after queueing, so the caller can check the pressed state as soon as this
    // returns.
    void Down(engine::Vector2 at) {
        engine::Input::Of(*world).QueuePointerDown(at);
        Step(kFrame);
    }
    void Up(engine::Vector2 at) {
        engine::Input::Of(*world).QueuePointerUp(at);
        Step(kFrame);
    }
    void Tap(engine::Vector2 at) {
        Down(at);
        Up(at);
    }
    // Finds buttons of the table scene only. A missing node fails the test but returns just from
    // this helper; the calling test carries on.
    void Tap(const std::string& path) {
        engine::Transform* node = Node(path);
        ASSERT_NE(node, nullptr) << path;
        Tap(OnScreen(node));
    }
    // Steps before it looks, so a press handled in the last frame gets one more frame to start its
    // animation. Both counters must be zero together; after the limit the failure is reported and
    // the test continues.
    void Settle(double limit = 5) {
        for (double t = 0; t < limit; t += kFrame) {
            Step(kFrame);
            if (scene->move_Count == 0 && scene->curr_status == 0) return;
        }
        ADD_FAILURE() << "the table is still busy";
    }
    std::size_t Records() { return Record().recordStep ? Record().recordStep->size() : 0; }
    // Asks for activity in the hierarchy, so a node under a hidden parent counts as hidden, and so
    // does a path that does not exist.
    bool Shown(const std::string& path) const {
        engine::Transform* node = Node(path);
        return node && node->gameObject()->activeInHierarchy();
    }
    BaseScene* Top() const { return MySceneManager::GetDefault()->GetTopScene(); }
    // Gives an empty string both when there is no helper and when the key is unknown, so equality
    // with a label does not prove that the text exists.
    std::string Str(const char* key) const {
        auto strings = Tarnwick::Localization::LocalizationHelper::Get();
        return strings ? strings->GetString(key, "") : "";
    }
    // A move to undo: the seven of spades onto the eight.
    void Move() {
        // Needs the layout as SetUp leaves it: the seven is the last card of column 13, and the
        // record must hold exactly one step afterwards.
        Tap(OnScreen(Chain(13).back()->transform()));
        Settle();
        ASSERT_EQ(Records(), 1u);
    }

    BottomUI* bar = nullptr;
};

// One undoable move is made first, so the record count tells the outcome: it stays 1 when a press
// is refused and falls to 0 when one gets through.
TEST_F(BottomBarTest, APressIsRefusedWhileAHintShowsACardMovesOrTheTableDealsOrCelebrates) {
    Move();
    const std::string undo = std::string(kBar) + "btn_undo";
    struct Case {
        const char* name;
        // Called in pairs, on and then off. The card case adds to move_Count and takes the same
        // amount away, so the pair must stay balanced for Settle to succeed.
        void (*busy)(PlayScene&, BottomUI&, bool on);
    };
    const Case cases[] = {
        {"a hint shows", [](PlayScene&, BottomUI& b, bool on) { b.IsHint = on; }},
        {"a card moves", [](PlayScene& s, BottomUI&, bool on) { s.move_Count += on ? 1 : -1; }},
        {"the deal", [](PlayScene&, BottomUI&, bool on) { GameConfig::SetGameState(on ? GameState::Send : GameState::Gaming); }},
        {"the celebration",
         [](PlayScene&, BottomUI&, bool on) { GameConfig::SetGameState(on ? GameState::Celebrate : GameState::Gaming); }},
        {"a queued action",
         [](PlayScene&, BottomUI&, bool on) {
             // The action does nothing when run; only its presence in the queue matters.
             // ActionManager is a shared instance, so the queue is cleared again before the press
             // below that has to go through.
             if (on) Spider::Helpers::ActionManager::Instance()->AddAction(100, [] {});
             else Spider::Helpers::ActionManager::Instance()->ClearAll();
         }},
    };
    for (const Case& c : cases) {
        c.busy(*scene, *bar, true);
        const engine::Vector2 at = OnScreen(Node(undo));
        Down(at);
        if (std::string(c.name) != "a queued action") {
            // The node names run opposite to the pointer: "/Up" is the look while pressed and
            // "/Down" the look at rest.
            EXPECT_FALSE(Shown(undo + "/Up")) << c.name << ": no pressed look";
            EXPECT_TRUE(Shown(undo + "/Down")) << c.name;
        }
        // The release comes while the table is still busy, so the click itself meets the gate. The
        // busy state must then be lifted before Settle, which would otherwise wait out its limit
        // on a raised move_Count.
        Up(at);
        c.busy(*scene, *bar, false);
        Settle();
        EXPECT_EQ(Records(), 1u) << c.name << ": no click";
    }
    // Let through: the pressed look while held, the released look after, and the undo.
    const engine::Vector2 at = OnScreen(Node(undo));
    Down(at);
    EXPECT_TRUE(Shown(undo + "/Up"));
    EXPECT_FALSE(Shown(undo + "/Down"));
    Up(at);
    EXPECT_FALSE(Shown(undo + "/Up"));
    EXPECT_TRUE(Shown(undo + "/Down"));
    Settle();
    EXPECT_EQ(Records(), 0u);
    EXPECT_EQ(Record().score, 498);
}

// Two moves are recorded so that a second undo would show: 2 falls to 1 for one undo and to 0 for
// two. With a single record the second tap would have nothing left to undo.
TEST_F(BottomBarTest, TwoTapsOnUndoWithinTheDebounceUndoOnce) {
    Move();
    Tap(OnScreen(Chain(16).back()->transform()));  // the two of diamonds onto the three of hearts
    Settle();
    ASSERT_EQ(Records(), 2u);
    auto* area = Node(std::string(kBar) + "btn_undo")->gameObject()->GetComponent<Tarnwick::UI::UIs::UIEmpty>();
    ASSERT_NE(area, nullptr);
    const engine::Vector2 at = OnScreen(Node(std::string(kBar) + "btn_undo"));
    Tap(at);
    // Taken after the release frame, so the instants below count from the click. The debounce
    // works by switching off the button's raycast target, and it must come back between 0.18 and
    // 0.22 s.
    const double tapped = Since();
    EXPECT_FALSE(area->raycastTarget());
    Tap(at);
    struct Instant {
        double at;
        bool hitArea;
    };
    for (const Instant& i : {Instant{0.18, false}, Instant{0.22, true}}) {
        RunTo(tapped + i.at);
        EXPECT_EQ(area->raycastTarget(), i.hitArea) << i.at;
    }
    Settle();
    EXPECT_EQ(Records(), 1u) << "one undo for two taps";
}

TEST_F(BottomBarTest, TheHintButtonStartsAHintOnlyInPlayWithNoAnimation) {
    const std::string hint = std::string(kBar) + "btn_hint";
    // The refused tap comes first, because IsHint stays set once a hint has started and would hide
    // a wrong start.
    GameConfig::SetGameState(GameState::Animation);
    Tap(hint);
    EXPECT_FALSE(bar->IsHint) << "Animation, even with no tween counted";
    GameConfig::SetGameState(GameState::Ready);
    Tap(hint);
    EXPECT_TRUE(bar->IsHint);
}

TEST_F(BottomBarTest, TheWandButtonShowsOnceOpenAndExplainsWhenNoSuitIsComplete) {
    const std::string wand = std::string(kBar) + "booster_magic";
    bar->check_magic_show();
    EXPECT_FALSE(Shown(wand));
    // The flag alone changes nothing on screen; check_magic_show has to run again to apply it.
    Record().open_magic = true;
    bar->check_magic_show();
    ASSERT_TRUE(Shown(wand));
    // The columns hold eleven cards, fewer than the thirteen of a suit, so the wand has nothing to
    // complete and must answer with the message.
    Tap(wand);
    RunTo(Since() + 1);
    auto* message = dynamic_cast<MessageScene*>(Top());
    ASSERT_NE(message, nullptr);
    auto* label = message->transform()->Find("main_canvas/root/message_background/message_label");
    EXPECT_EQ(label->gameObject()->GetComponent<engine::Text>()->text(), Str("magic_nouse"));
    // Searched from the message's own transform, since Node looks only inside the table scene.
    Tap(OnScreen(message->transform()->Find("main_canvas/root/sure_button")));
    RunTo(Since() + 1);
    EXPECT_EQ(Top(), scene);
}

TEST_F(BottomBarTest, ATapOnTheBoardHidesTheBarOnlyWhenItHidesItself) {
    int hides = 0;
    // Counts clicks raised on the hide button, which is how the bar is told to go down.
    Node(std::string(kBar) + "Menu_Down_Button")->gameObject()->GetComponent<engine::Button>()->onClick.Add([&] {
        ++hides;
    });
    const engine::Vector2 empty = OnScreen(Node("main_canvas/root/solitaire_board"));
    for (const bool autoHide : {false, true}) {
        Record().IsAutoHide = autoHide;
        hides = 0;
        Tap(empty);
        // The direct call obeys the same setting as the tap. With auto-hide on, each of the two
        // adds one click, which makes 2; with it off, the count stays 0.
        bar->BottomUIDown();
        EXPECT_EQ(hides, autoHide ? 2 : 0) << autoHide;
    }
}

TEST_F(BottomBarTest, TheModeLabelNamesTheGame) {
    struct Case {
        bool challenge;
        const char* mode;
        const char* key;
    };
    // The challenge flag outranks the mode: the first two cases share "Random_Modle" and differ
    // only in the flag.
    const Case cases[] = {
        {true, "Random_Modle", "Challenge_Mode"},
        {false, "Random_Modle", "Random_Mode"},
        {false, "Win_Modle", "Win_Mode"},
    };
    auto* label =
        Node("main_canvas/root/solitaire_board/GameStyle/Text")->gameObject()->GetComponent<engine::Text>();
    for (const Case& c : cases) {
        Record().IsChanllenge = c.challenge;
        Record().gameMode = c.mode;
        bar->SetGameStyleLabel();
        EXPECT_EQ(label->text(), Str(c.key)) << c.key;
        // Str returns an empty string for a missing key, so without this an empty label would
        // match it.
        EXPECT_FALSE(label->text().empty());
    }
}

TEST_F(BottomBarTest, TheButtonsOpenTheirScreensWhichTheirCloseButtonsClose) {
    struct Case {
        const char* path;
        // A reference is enough, as typeid results live until the program ends.
        const std::type_info& screen;
    };
    const Case cases[] = {
        {"main_canvas/root/solitaire_board/safe_area/default_layouts/btn_settings", typeid(SettingScene)},
        {"main_canvas/root/solitaire_board/safe_area/default_layouts/btn_daily_bonus", typeid(DailyBonusScene)},
        {"main_canvas/root/solitaire_board/layout_buttons/btn_theme", typeid(ThemeScene)},
        {"main_canvas/root/solitaire_board/layout_buttons/btn_daily_mission", typeid(DailyMissionScene)},
    };
    for (const Case& c : cases) {
        Tap(c.path);
        RunTo(Since() + 1);
        BaseScene* top = Top();
        ASSERT_NE(top, scene) << c.path;
        // Compares the exact dynamic type, so a class derived from the expected screen would not
        // pass.
        EXPECT_EQ(typeid(*top), c.screen) << c.path;
        Tap(OnScreen(top->transform()->Find("main_canvas/root/title_background/close_button")));
        RunTo(Since() + 1);
        // Each pass must end back on the table, because the next button is tapped there.
        EXPECT_EQ(Top(), scene) << c.path;
    }
    // With the hint mask up, settings only dismisses it.
    engine::Transform* mask = Node(PlayScene::kHintMask);
    int dismissed = 0;
    // The listener hides the mask itself, so the count shows that settings raised the mask's click
    // instead of opening its screen.
    mask->gameObject()->GetComponent<engine::Button>()->onClick.Add([&] {
        ++dismissed;
        mask->gameObject()->SetActive(false);
    });
    mask->gameObject()->SetActive(true);
    // Raised directly rather than tapped, so the result does not depend on whether the mask covers
    // the button.
    Node(cases[0].path)->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
    RunTo(Since() + 1);
    EXPECT_EQ(Top(), scene);
    EXPECT_EQ(dismissed, 1);
}

}  // namespace
}  // namespace spider::test
