#include "app/UiConnection.h"

#include "engine/platform/window/Input.h"
#include "engine/platform/window/InputScript.h"
#include "engine/platform/window/InputScriptPlayer.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/UiTemplateTypes.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 540 x 960 screen (scale 0.5): the button covers screen x 420..520, y 40..140.
const char* kScreen = R"({
  "name": "main_canvas",
  "rectTransform": {},
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}],
  "children": [{
    "name": "root",
    "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "children": [
      {"name": "close_button",
       "rectTransform": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                         "anchoredPosition": [-40, 80], "sizeDelta": [200, 200]},
       "components": [{"type": "Image", "color": "#C03030"}, {"type": "Button"}]},
      {"name": "hidden_button", "active": false,
       "rectTransform": {"sizeDelta": [200, 200]},
       "components": [{"type": "Image"}, {"type": "Button"}]}
    ]
  }]
})";

class ScriptedInputTest : public spider::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterUiComponents();
        Screen::SetSize(540, 960);
        TemplateLoader loader;
        GameObject* canvas = loader.InstantiateText(kScreen);
        ASSERT_NE(canvas, nullptr);
        canvas->SetName("main_canvas");
        button = canvas->transform()->Find("root/close_button")->gameObject()->GetComponent<Button>();
        ASSERT_NE(button, nullptr);
        button->onClick.Add([this] { ++clicks; });
        Step(1.0 / 120.0);  // layout
    }

    // Replays the script at 1/120 s a frame, as an offscreen run does.
    void Play(const std::string& text, int frames) {
        InputScript script;
        auto r = script.Parse(text);
        ASSERT_TRUE(r.ok) << r.error;
        InputScriptPlayer player(script, Input::Of(*world));
        player.SetPathResolver(spider::app::NodePathResolver(*world));
        double t = 0;
        for (int i = 0; i < frames; ++i, t += 1.0 / 120.0) {
            player.Advance(t);
            world->Step(1.0 / 120.0);
        }
    }

    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScriptedInputTest, PathEventsPressTheNamedButton) {
    Play("0 press main_canvas/root/close_button\n0.1 release main_canvas/root/close_button\n", 20);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptedInputTest, ScreenPointsHitWhatIsDrawnThere) {
    Play("0 press 470 90\n0.05 release 470 90\n"   // on the button
         "0.2 press 100 500\n0.25 release 100 500\n"  // elsewhere
         "0.4 press 470 90\n0.45 move 100 500\n0.5 release 100 500\n",  // dragged off: no click
         80);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptedInputTest, InactiveOrMissingNodesAreSkipped) {
    auto resolve = spider::app::NodePathResolver(*world);
    EXPECT_FALSE(resolve("main_canvas/root/hidden_button"));
    EXPECT_FALSE(resolve("main_canvas/root/nothing"));
    EXPECT_FALSE(resolve("other_canvas/root/close_button"));
    auto at = resolve("main_canvas/root/close_button");
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, 470, 0.5);
    EXPECT_NEAR(at->y, 90, 0.5);
}

// A second root of the same name drawn above the first (a popup's canvas): the
// path means what a player sees, the visible node on the topmost canvas.
TEST_F(ScriptedInputTest, AmongSameNamedRootsTheVisibleOneOnTopIsPressed) {
    auto resolve = spider::app::NodePathResolver(*world);
    TemplateLoader loader;
    std::string popup = kScreen;
    popup.replace(popup.find("\"Canvas\"}"), 9, "\"Canvas\", \"sortingOrder\": 5}");
    popup.replace(popup.find("[-40, 80]"), 9, "[-340, 580]");
    GameObject* top = loader.InstantiateText(popup);
    ASSERT_NE(top, nullptr);
    top->SetName("main_canvas");
    Step(1.0 / 120.0);
    auto at = resolve("main_canvas/root/close_button");
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, 320, 0.5);  // 300 px further left and up on the upper canvas
    EXPECT_NEAR(at->y, 340, 0.5);

    // The upper one hidden: the one below is what shows.
    top->transform()->Find("root/close_button")->gameObject()->SetActive(false);
    at = resolve("main_canvas/root/close_button");
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, 470, 0.5);

    // A node shown only on the upper canvas is found there though the first root lacks it.
    top->transform()->Find("root/hidden_button")->gameObject()->SetActive(true);
    EXPECT_TRUE(resolve("main_canvas/root/hidden_button"));
}

}  // namespace
