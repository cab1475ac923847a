// The table's interface hooks on the real table: the skin, the display
// options, the hand layout, the daily-bonus button, and the wheel and
// reward-video buttons' once-a-second loop.
#include "PlaySceneFixture.h"

#include "services/AppOpenAdManager.h"
#include "services/GoogleAdHelper.h"
#include "table_aids/BottomUI.h"
#include "ui_kit/UICanvas.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/core/DateTimeFormat.h"
#include "engine/platform/phone/ScriptedAdsSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

#include <optional>
#include <string>
#include <vector>

namespace spider::test {
namespace {

TEST(SkinTemplatePathTest, OnlyAWholeNumberAboveZeroNamesASkin) {
    const std::string skins = "Assets/Builds/themes/play_theme_skins/";
    const struct {
        const char* stored;
        std::optional<std::string> path;
    } cases[] = {
        {"0", std::nullopt},  // the first skin, a new player's default: none placed
        {"1", skins + "theme_skins_2/skins_2.prefab"},
        {"2", skins + "theme_skins_3/skins_3.prefab"},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"2x", std::nullopt},
        {" 2", std::nullopt},
        {"-1", std::nullopt},
        {"../1", std::nullopt},
        {"2147483647", std::nullopt},  // one more would overflow
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayScene::SkinTemplatePath(c.stored), c.path) << '"' << c.stored << '"';
}

class HooksTest : public PlaySceneFixture {
protected:
    // A day after the build's development date, the game clock's floor.
    void SetUp() override {
        PlaySceneFixture::SetUp();
        SetToday(engine::DateTime(2026, 1, 7, 9, 0, 0));
    }
    void TearDown() override {
        AppOpenAdManager::Instance().Destory();
        PlaySceneFixture::TearDown();
    }

    engine::Transform* Node(const std::string& path) const { return scene->transform()->Find(path); }
    bool Shown(const std::string& path) const {
        engine::Transform* node = Node(path);
        return node && node->gameObject()->activeSelf();
    }
    engine::RectTransform* Rect(const std::string& path) const {
        return dynamic_cast<engine::RectTransform*>(Node(path));
    }

    std::vector<std::string> ParticleChildren() const {
        std::vector<std::string> names;
        engine::Transform* root = scene->BackgroundCanvasUI->transform()->FindChild(PlayScene::kParticleRoot);
        for (engine::Transform* child : root->children())
            if (!child->gameObject()->IsDestroying()) names.push_back(child->gameObject()->name());
        return names;
    }

    void LoadShippedPack(const char* name) {
        auto pack = engine::AssetPack::LoadFromFile(std::string(SPIDER_BINARY_DIR) + "/Vospel-GooglePlay/" + name);
        ASSERT_TRUE(pack);
        engine::PackRegistry::Global().Add(pack);
    }

    // The advertising service started, with a rewarded video loaded.
    void VideoReady() {
        GoogleAdHelper::Get()->Initialize({});
        DrainPosts();
        static_cast<engine::ScriptedAdsSdk&>(platform->ads()).CompleteLoads(engine::AdFormat::Rewarded);
        DrainPosts();
        ASSERT_TRUE(GoogleAdHelper::Get()->IsVideoAdReady());
    }

    // The wheel's day is today's, its offers used up: the video button shows.
    void KeepTodaysWheel() {
        Record().wheel_time = engine::ToStoredText(MySystemHelper::Now().date());
        Record().remian_video_wheel_number = 0;
    }

    // Every placement the hand switch may change.
    struct Place {
        int sibling;
        std::vector<std::vector<float>> piles;  // anchors, pivot and x of each pile base
        std::vector<float> label;
        bool operator==(const Place&) const = default;
    };
    Place Layout() const {
        Place place;
        engine::Transform* area = Node(PlayScene::kSendArea);
        place.sibling = area->GetSiblingIndex();
        for (engine::Transform* child : area->children()) {
            auto* r = dynamic_cast<engine::RectTransform*>(child);
            place.piles.push_back({r->anchorMin().x, r->anchorMax().x, r->pivot().x, r->anchoredPosition().x,
                                   r->anchoredPosition().y});
        }
        engine::RectTransform* label = Rect(PlayScene::kGameStyle);
        place.label = {label->anchorMin().x, label->anchorMin().y, label->anchorMax().x, label->anchoredPosition().x,
                       label->anchoredPosition().y};
        return place;
    }
    // The pile's centre on the screen, in reference units from the left edge.
    float ScreenX(int pile) const {
        const engine::Transform* board = Node("main_canvas/root");
        return board->InverseTransformPoint(scene->table.StackAt(pile)->transform()->position()).x + 540;
    }
};

TEST_F(HooksTest, TheSkinBehindTheCardsFollowsTheStoredNumber) {
    LoadShippedPack("theme_skins_3.assetbundle");
    Open();
    Step();
    const struct {
        const char* stored;
        bool stop;
        std::vector<std::string> placed;
    } cases[] = {
        {"2", false, {"skins_3(Clone)"}},
        {"2", false, {"skins_3(Clone)"}},  // the old one goes first
        {"2", true, {}},                   // the celebration takes it away
        {"0", false, {}},
        {"tree", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.stop ? " stopped" : ""));
        Record().select_play_skin = c.stored;
        scene->update_particle(c.stop);
        Step();
        EXPECT_EQ(ParticleChildren(), c.placed);
    }
}

TEST_F(HooksTest, TheDisplayOptionsShowAndHideScoreClockAndMoves) {
    Open();
    const std::string layouts = "main_canvas/root/solitaire_board/safe_area/default_layouts/mode_layouts/";
    for (bool score : {true, false})
        for (bool timeMoves : {true, false}) {
            SCOPED_TRACE(std::to_string(score) + std::to_string(timeMoves));
            Record().IsShowScore = score;
            Record().IsShowTime_Move = timeMoves;
            scene->SetDisplay();
            EXPECT_EQ(Shown(layouts + "score_system"), score);
            EXPECT_EQ(Shown(layouts + "timing_system"), timeMoves);
            EXPECT_EQ(Shown(layouts + "moves_system"), timeMoves);
        }
    // A restart applies the stored options.
    Record().IsShowScore = false;
    Record().IsShowTime_Move = true;
    Restart();
    EXPECT_FALSE(Shown(layouts + "score_system"));
    EXPECT_TRUE(Shown(layouts + "moves_system"));
}

TEST_F(HooksTest, TheRightHandMirrorsTheStockAreaAndSwitchingTwiceRestoresIt) {
    Record().IsLeftHand = true;
    Record().FlushData();
    Open();
    Step();
    const Place left = Layout();  // the template's own layout
    EXPECT_EQ(left.sibling, 0);
    EXPECT_LT(ScreenX(8), ScreenX(12));
    EXPECT_LT(ScreenX(8), 540);
    const float leftX8 = ScreenX(8);

    // The settings switch to the right hand.
    Record().IsLeftHand = false;
    scene->ChangeAreaPosition(true);
    Step();
    const Place right = Layout();
    EXPECT_EQ(right.sibling, 1);
    EXPECT_EQ(right.label[0], 0);  // anchored at the bottom left
    EXPECT_EQ(right.label[3], -left.label[3]);
    EXPECT_EQ(scene->bottomUI->gameStyle_PosX, right.label[3]);
    for (std::size_t i = 0; i < left.piles.size(); ++i) {
        EXPECT_EQ(right.piles[i][3], -left.piles[i][3]) << i;
        EXPECT_EQ(right.piles[i][4], left.piles[i][4]) << i;
    }
    // Pile 8 at the right edge, the others toward the middle, the same steps apart.
    EXPECT_GT(ScreenX(8), ScreenX(12));
    EXPECT_GT(ScreenX(8), 540);
    EXPECT_NEAR(ScreenX(8) - ScreenX(9), 22, 0.01);
    EXPECT_NEAR(ScreenX(8), 1080 - leftX8, 0.01);

    // And back.
    Record().IsLeftHand = true;
    scene->ChangeAreaPosition(true);
    EXPECT_EQ(Layout(), left);

    // A start lays the table out for the stored hand.
    Record().IsLeftHand = false;
    Restart();
    Step();
    EXPECT_EQ(Layout(), right);
    Record().IsLeftHand = true;
    Restart();
    Step();
    EXPECT_EQ(Layout(), left);
}

TEST_F(HooksTest, TheDailyBonusButtonShowsTheDayUntilCollected) {
    Open();
    const std::string button = "main_canvas/root/solitaire_board/safe_area/default_layouts/btn_daily_bonus";
    EXPECT_EQ(Node(button + "/Text")->gameObject()->GetComponent<engine::Text>()->text(), "7");
    EXPECT_TRUE(Shown(button + "/Text"));
    EXPECT_FALSE(Shown(button + "/success"));
    Record().daily_reward_collect = true;
    scene->update_btn_daily_bonus();
    EXPECT_FALSE(Shown(button + "/Text"));
    EXPECT_TRUE(Shown(button + "/success"));
}

TEST_F(HooksTest, TheWheelAndVideoButtonsNeedThreeGamesAndAVideo) {
    Record().play_number = 2;
    Open();
    const std::string wheel = PlayScene::kWheelButton;
    const std::string video = PlayScene::kVideoButton;
    RunTo(1.5);
    EXPECT_FALSE(Shown(wheel));
    EXPECT_FALSE(Shown(video));
    EXPECT_TRUE(engine::TweenManager::Get().IsTweening(PlayScene::kWheelPulseId));

    Record().play_number = 3;
    RunTo(2.5);  // no video yet
    EXPECT_FALSE(Shown(video));

    VideoReady();
    RunTo(3.5);  // a new day gives the wheel its offers back
    EXPECT_TRUE(Shown(wheel));
    EXPECT_FALSE(Shown(video));
    Record().remian_video_wheel_number = 4;
    RunTo(4.5);
    EXPECT_FALSE(Shown(wheel));
    EXPECT_TRUE(Shown(video));
}

TEST_F(HooksTest, TheVideoButtonCountsItsCooldownDownOnceASecond) {
    Record().play_number = 3;
    VideoReady();
    Open();
    KeepTodaysWheel();
    Record().video_button_remain_seconds = 150;  // a video watched to the end
    const std::string video = PlayScene::kVideoButton;
    auto* button = Node(video)->gameObject()->GetComponent<engine::Button>();
    auto* group = Node(video)->gameObject()->GetComponent<engine::CanvasGroup>();
    auto* label = Node(video + "/remain_label")->gameObject()->GetComponent<engine::Text>();
    const struct {
        double at;
        const char* label;  // "" when the coin shows instead
        int left;
    } passes[] = {
        // The loop's routine starts on the frame after the table's start, its
        // passes a second apart from there.
        {0.99, nullptr, 150},
        {1.02, "02:29", 149},
        {1.99, "02:29", 149},
        {2.02, "02:28", 148},
        {150.02, "00:00", 0},  // the pass that counts down from 1
        {150.99, "00:00", 0},
        {151.02, "", 0},       // the coin, open to presses again
        {152.02, "", 0},
    };
    for (const auto& p : passes) {
        RunTo(p.at);
        SCOPED_TRACE(p.at);
        EXPECT_EQ(Record().video_button_remain_seconds, p.left);
        if (!p.label) {
            EXPECT_FALSE(Shown(video));
            continue;
        }
        ASSERT_TRUE(Shown(video));
        const bool cooling = *p.label != '\0';
        EXPECT_EQ(Shown(video + "/remain_label"), cooling);
        EXPECT_EQ(Shown(video + "/reward_booster_coins"), !cooling);
        if (cooling) {
            EXPECT_EQ(label->text(), p.label);
        }
        EXPECT_EQ(button->interactable(), !cooling);
        EXPECT_FLOAT_EQ(group->alpha(), cooling ? 0.5f : 1.0f);
    }
}

TEST_F(HooksTest, TheButtonLoopStopsWithTheTable) {
    Record().play_number = 3;
    VideoReady();
    Open();
    KeepTodaysWheel();
    Record().video_button_remain_seconds = 10;
    RunTo(2.02);
    EXPECT_EQ(Record().video_button_remain_seconds, 8);
    engine::Object::Destroy(scene->gameObject());
    scene = nullptr;
    for (int i = 0; i < 300; ++i) Step(1.0 / 60.0);
    EXPECT_EQ(Record().video_button_remain_seconds, 8);
}

}  // namespace
}  // namespace spider::test
