/*
 * Exercises the canvases that the interface is stacked from, along with the dimming layer, the
 * effect canvases and the lock on pointer input. Tests build objects in the fixture's world,
 * advance it with Step, and read the result back from the components, from UiDriver's hit test or
 * from the EventSystem. The dim layer, the effect canvases and the input lock are each fetched
 * through a static Get, which hands back the same object on a repeated call. Screen size and time
 * scale are global, so the fixture puts them back after each test.
 */
#include "engine/core/Time.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/UiRenderService.h"
#include "support/WorldFixture.h"
#include "ui_kit/BackgroundHelper.h"
#include "ui_kit/HandSystemHelper.h"
#include "ui_kit/UICanvas.h"
#include "ui_kit/UIEffectHelper.h"

using namespace Tarnwick::UI::UIs;
using Tarnwick::Helpers::HandSystemHelper;

namespace {

class CanvasLayersTest : public spider::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::RegisterUiComponents();
        engine::Screen::SetSize(1080, 1920);
        engine::UiRenderService::Of(*world).SetRenderer(&renderer);
    }
    // The time scale goes back to 1 because the fade test stops it at 0, which would otherwise
    // carry over into whichever test runs next in the process.
    void TearDown() override {
        WorldFixture::TearDown();
        engine::Time::setTimeScale(1);
        engine::Screen::SetSize(540, 960);
    }

    // A canvas added by code to an object with one child, "root", holding a button-sized image.
    UICanvas* MakeCanvas(const std::string& name) {
        engine::GameObject* object = engine::GameObject::CreateUI(name);
        // The object stays inactive while it is put together, so the UICanvas wakes at
        // SetActive(true), when the "root" child it looks for is already attached.
        object->SetActive(false);
        engine::GameObject* root = engine::GameObject::CreateUI("root");
        root->transform()->SetParent(object->transform(), false);
        root->AddComponent<engine::Image>();
        auto* canvas = object->AddComponent<UICanvas>();
        object->SetActive(true);
        return canvas;
    }

    // The render service gets the address of this member in SetUp. As a fixture member it outlives
    // TearDown, and so the world that draws through it.
    engine::RecordingRenderer renderer;
};

}  // namespace

TEST_F(CanvasLayersTest, ACanvasOnABareObjectBringsItsCanvasAndRaycasterAndDrawsThroughTheUiCamera) {
    // The camera is made before the canvas, which picks it up by the name "UI Camera" while it is
    // being set up; nothing here assigns it.
    auto* camera = engine::GameObject::Create("UI Camera")->AddComponent<engine::Camera>();
    UICanvas* canvas = MakeCanvas("screen");
    // The helper added just the UICanvas, so the Canvas and the raycaster found here were supplied
    // by it. The scaler is not: it stays null unless the object has one.
    ASSERT_TRUE(canvas->Canvas);
    ASSERT_TRUE(canvas->Raycaster);
    EXPECT_EQ(canvas->Canvas->renderMode(), engine::Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->Canvas->worldCamera(), camera);
    EXPECT_EQ(canvas->Root->gameObject()->name(), "root");
    EXPECT_FALSE(canvas->CanvasScaler) << "none on the object";
    canvas->UpdateLayer(3100);
    EXPECT_EQ(canvas->GetLayer(), 3100);
    canvas->SetGraphicRaycaster(false);
    EXPECT_FALSE(canvas->GetGraphicRaycaster());
    EXPECT_FALSE(canvas->Raycaster->enabled());
}

// Until the game's root carries "UI Camera", a screen canvas has no camera:
// it keeps the camera mode and the engine draws and hit-tests it as an overlay.
TEST_F(CanvasLayersTest, WithoutTheUiCameraACanvasStillDrawsAndTakesThePointer) {
    UICanvas* canvas = MakeCanvas("screen");
    EXPECT_EQ(canvas->Canvas->renderMode(), engine::Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->Canvas->worldCamera(), nullptr);
    // One frame is run before the pointer is probed. Switching the raycaster off below needs no
    // further frame to take effect.
    Step();
    EXPECT_TRUE(engine::UiDriver(*world).IsReachable("screen/root"));
    canvas->SetGraphicRaycaster(false);
    EXPECT_FALSE(engine::UiDriver(*world).IsReachable("screen/root"));
}

TEST_F(CanvasLayersTest, TheDimLayerStartsClearAndWithoutInput) {
    BackgroundHelper* dim = BackgroundHelper::Get();
    EXPECT_EQ(dim->gameObject()->name(), "BackgroundHelper");
    EXPECT_TRUE(dim->gameObject()->IsPersistent());
    EXPECT_FALSE(dim->UICanvas->GetGraphicRaycaster());
    EXPECT_EQ(dim->Background->gameObject()->name(), "Background");
    // Alpha 0 keeps the layer invisible, and the raycaster is off, so a full-screen image that
    // nobody has asked for neither shows nor takes presses.
    EXPECT_EQ(dim->Background->color(), (engine::Color{0, 0, 0, 0}));
    engine::RectTransform* rect = dim->Background->rectTransform();
    // Anchors at (0, 0) and (1, 1) tie the image to opposite corners of its parent, so it
    // stretches with it.
    EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(BackgroundHelper::Get(), dim);
}

// The fade runs on unscaled time (a paused game still dims) and a new fade
// replaces the running one instead of fighting it.
TEST_F(CanvasLayersTest, TheDimFadeIgnoresTheTimeScaleAndANewFadeReplacesTheOld) {
    BackgroundHelper* dim = BackgroundHelper::Get();
    engine::Time::setTimeScale(0);
    dim->VisableLayer(3060, 0.8f);
    EXPECT_EQ(dim->UICanvas->GetLayer(), 3060);
    // Two frames of 0.25 s are half of a one-second fade. The ease gives 1 - (1 - 0.5)^2 = 0.75,
    // and 0.75 of 0.8 is 0.6.
    Step(0.25, 2);
    EXPECT_NEAR(dim->Background->color().a, 0.6f, 1e-4f);  // OutQuad at 0.5: 0.75 of 0.8
    // The second fade starts from the 0.6 reached so far, not from the first one's target, so the
    // dimming does not jump.
    dim->VisableLayer(3360, 0);
    Step(0.25, 2);
    EXPECT_NEAR(dim->Background->color().a, 0.15f, 1e-4f);  // from 0.6, 0.75 of the way to 0
    Step(0.25, 2);
    EXPECT_NEAR(dim->Background->color().a, 0, 1e-4f);
    // Runs on past the end of the second fade: a first fade still alive would show up here by
    // pulling alpha towards 0.8.
    Step(0.25, 2);
    EXPECT_NEAR(dim->Background->color().a, 0, 1e-4f) << "the first fade is gone for good";
    // Just the alpha moves; the colour stays black.
    EXPECT_EQ(dim->Background->color().r, 0);
}

TEST_F(CanvasLayersTest, TheEffectCanvasIsKeptPerOrderAndMadeAgainWhenDestroyed) {
    UIEffectHelper* top = UIEffectHelper::Get(32767);
    EXPECT_EQ(UIEffectHelper::Get(32767), top);
    EXPECT_EQ(top->gameObject()->name(), "UIEffect");
    EXPECT_EQ(top->UICanvas->GetLayer(), 32767);
    ASSERT_TRUE(top->UICanvas->CanvasScaler);
    EXPECT_EQ(top->UICanvas->CanvasScaler->referenceResolution(), (engine::Vector2{1080, 1920}));
    EXPECT_EQ(top->UICanvas->CanvasScaler->screenMatchMode(), engine::CanvasScaler::ScreenMatchMode::Expand);
    // The sorting order is the key: 100 gets a helper of its own, and the next line finds it again
    // with its layer set.
    EXPECT_NE(UIEffectHelper::Get(100), top);
    EXPECT_EQ(UIEffectHelper::Get(100)->UICanvas->GetLayer(), 100);

    engine::Object::Destroy(top->gameObject());
    // Destruction is carried out as the frame runs, so a step is needed before Get has to notice
    // the loss and build a new canvas.
    Step();
    UIEffectHelper* again = UIEffectHelper::Get(32767);
    ASSERT_TRUE(again);
    EXPECT_NE(again, top);
    EXPECT_EQ(again->UICanvas->GetLayer(), 32767);
}

// Input is on exactly while no key is held. The keys behave as a set and not as a counter: "a"
// added twice is released by one remove. With "a" and "b" held, removing "a" keeps input off until
// "b" goes too, and removing "b" a second time changes nothing.
TEST_F(CanvasLayersTest, BusyKeysSwitchThePointerInput) {
    engine::EventSystem& events = engine::EventSystem::Of(*world);
    HandSystemHelper* hand = HandSystemHelper::Get();
    struct Op {
        const char* op;
        const char* key;
        bool input;
    } steps[] = {
        {"add", "a", false}, {"add", "a", false},    {"remove", "a", true},  // a key is held once
        {"add", "a", false}, {"add", "b", false},    {"remove", "a", false},
        {"remove", "b", true}, {"remove", "b", true}, {"add", "c", false},  {"clear", "", true},
    };
    for (const Op& s : steps) {
        const std::string op = s.op;
        if (op == "add") hand->AppendBusy(s.key);
        if (op == "remove") hand->RemoveBusy(s.key);
        if (op == "clear") hand->ClearBusy();
        EXPECT_EQ(events.enabled(), s.input) << op << " " << s.key;
    }
    EXPECT_TRUE(hand->disable_busys.empty());
}

TEST_F(CanvasLayersTest, AGoneInputLockGivesThePointerBack) {
    HandSystemHelper* hand = HandSystemHelper::Get();
    hand->AppendBusy("left behind");
    ASSERT_FALSE(engine::EventSystem::Of(*world).enabled());
    // Disposed with its key still held: the lock has to switch the EventSystem on again itself,
    // since no RemoveBusy will follow.
    hand->Dispose();
    Step();
    EXPECT_TRUE(engine::EventSystem::Of(*world).enabled());
}
