// The looping effects' values at instants, the panel that slides with its
// screen and the gradient background, as templates place them.
#include "WidgetFixture.h"

#include "engine/render/DrawList.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/MeshFilter.h"
#include "engine/ui/canvas/UiRenderService.h"
#include "framework/BaseScene.h"
#include "ui_kit/GradientBackground.h"

#include <algorithm>
#include <string>
#include <vector>

using Tarnwick::ScenesManager::BaseScene;
using Tarnwick::UI3d::GradientBackground;

namespace {

class LoopsTest : public spider::testing::WidgetFixture {
protected:
    // Steps in 0.05 s frames to `seconds` after the template was built.
    void StepTo(double seconds) {
        while (now_ + 1e-9 < seconds) {
            Step(0.05);
            now_ += 0.05;
        }
    }
    double now_ = 0;
};


// A pass takes 0.75 s: x through 1.9, 2.1, 2 and y through 2.1, 1.9, 2.
TEST_F(LoopsTest, BreatheSquashesAndStretchesWithoutEnd) {
    engine::GameObject* go = Build(R"({"name": "b", "rectTransform": {},
        "components": [{"type": "Breathe", "scale": 2, "duration": 0.25}]})");
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{2, 2, 2}));
    struct Instant {
        double at;
        float x, y;
    };
    const Instant timeline[] = {{0.25, 1.9f, 2.1f}, {0.5, 2.1f, 1.9f}, {0.75, 2, 2}, {1.0, 1.9f, 2.1f},
                                {1.5, 2, 2}};
    for (const Instant& i : timeline) {
        StepTo(i.at);
        EXPECT_NEAR(go->transform()->localScale().x, i.x, 1e-4f) << "at " << i.at;
        EXPECT_NEAR(go->transform()->localScale().y, i.y, 1e-4f) << "at " << i.at;
    }
}

// Breathe2 pulses uniformly, FloatEffect rises from where it stood when it
// started, FadeEffect halves its group's opacity: each back at the end of a pass.
TEST_F(LoopsTest, PulseFloatAndFadeComeBackEachPass) {
    engine::GameObject* root = Build(R"({"name": "loops", "rectTransform": {}, "children": [
        {"name": "pulse", "rectTransform": {}, "components": [{"type": "Breathe2", "scale": 1, "duration": 0.5}]},
        {"name": "float", "rectTransform": {"anchoredPosition": [0, 100]},
         "components": [{"type": "FloatEffect", "localPosition_y": 10, "duration": 0.5}]},
        {"name": "fade", "rectTransform": {}, "components": [{"type": "CanvasGroup"}, {"type": "FadeEffect"}]}]})");
    engine::Transform* pulse = Child(root, "pulse")->transform();
    engine::Transform* floating = Child(root, "float")->transform();
    auto* group = Child(root, "fade")->GetComponent<engine::CanvasGroup>();
    struct Values {
        double at;
        float scale, y, alpha;
    };
    // The fade's steps ease out (OutQuad): halfway is three quarters of the way.
    const Values timeline[] = {{0.5, 1.03f, 110, 0.625f}, {1.0, 1, 100, 0.5f}, {1.5, 1.03f, 110, 0.875f},
                               {2.0, 1, 100, 1}, {3.0, 1, 100, 0.5f}};
    for (const Values& v : timeline) {
        StepTo(v.at);
        EXPECT_NEAR(pulse->localScale().x, v.scale, 1e-4f) << "at " << v.at;
        EXPECT_NEAR(pulse->localScale().z, v.scale, 1e-4f) << "at " << v.at;
        EXPECT_NEAR(floating->localPosition().y, v.y, 1e-3f) << "at " << v.at;
        EXPECT_NEAR(group->alpha(), v.alpha, 1e-4f) << "at " << v.at;
    }
}

TEST_F(LoopsTest, AFadeWithoutAGroupSaysSoAndDoesNothing) {
    loader.InstantiateText(R"({"name": "fade", "rectTransform": {}, "components": [{"type": "FadeEffect"}]})",
                           canvas->transform());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    StepTo(1);
}

// The glide moves in 1 s while its pictures fade in over the first half and
// out over the second, then starts again.
TEST_F(LoopsTest, LoopMoveGlidesAndFadesItsPictures) {
    engine::GameObject* go = Build(R"({"name": "glide", "rectTransform": {},
        "components": [{"type": "Image"},
                       {"type": "LoopMoveEffect", "startPosition": [-100, 20], "endPosition": [100, 20]}],
        "children": [{"name": "spark", "rectTransform": {}, "components": [{"type": "Image", "color": "#FF0000"}]},
                     {"name": "hidden", "active": false, "rectTransform": {},
                      "components": [{"type": "Image", "color": "#FF0000"}]}]})");
    auto* spark = Child(go, "spark")->GetComponent<engine::Image>();
    EXPECT_EQ(go->transform()->localPosition(), (engine::Vector3{-100, 20, 0}));
    EXPECT_EQ(spark->color(), (engine::Color{1, 1, 1, 0}));
    struct Values {
        double at;
        float x, alpha;
    };
    // Eased out (OutQuad); at the end of a pass the next starts, back at the start.
    const Values timeline[] = {{0.5, -1, 1}, {0.95, 99.5f, 0.01f}, {1.0, -100, 0}, {1.5, -1, 1}, {1.95, 99.5f, 0.01f}};
    for (const Values& v : timeline) {
        StepTo(v.at);
        if (v.x != -1) {
            EXPECT_NEAR(go->transform()->localPosition().x, v.x, 1e-3f) << "at " << v.at;
        }
        EXPECT_NEAR(go->GetComponent<engine::Image>()->color().a, v.alpha, 1e-4f) << "at " << v.at;
        EXPECT_NEAR(spark->color().a, v.alpha, 1e-4f) << "at " << v.at;
    }
    EXPECT_EQ(Child(go, "hidden")->GetComponent<engine::Image>()->color().a, 1);
}

// 200 degrees a second clockwise: 3.33 a frame at 60 frames a second.
TEST_F(LoopsTest, RotateSpinsClockwiseByTheFrameTime) {
    engine::GameObject* go = Build(R"({"name": "spin", "rectTransform": {}, "components": [{"type": "Rotate"}]})");
    Step(1.0 / 60);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 360 - 200.0f / 60, 1e-3f);
    Step(1.0 / 60, 59);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 160, 1e-2f);
}

// "Opening" then "Opened": first towards the hide position where it already
// stands, then to the show position; "Hiding" takes it back.
TEST_F(LoopsTest, APanelSlidesWithItsScreen) {
    engine::GameObject* screen = Build(R"({"name": "screen", "rectTransform": {},
        "components": [{"type": "BaseScene"}],
        "children": [{"name": "panel", "rectTransform": {"anchoredPosition": [5, 5]},
                      "components": [{"type": "LocalMoveInScene", "hidePosition": [0, -600],
                                      "showPosition": [0, 0]}]}]})");
    auto* scene = screen->GetComponent<BaseScene>();
    engine::RectTransform* panel = Child(screen, "panel")->rectTransform();
    EXPECT_EQ(panel->anchoredPosition(), (engine::Vector2{0, -600}));
    scene->events.Raise(BaseScene::Opening, scene);
    scene->events.Raise(BaseScene::Opened, scene);
    StepTo(0.2);
    EXPECT_GT(panel->anchoredPosition().y, -600);
    StepTo(0.4);
    EXPECT_EQ(panel->anchoredPosition(), (engine::Vector2{0, 0}));
    scene->events.Raise(BaseScene::Hiding, scene);
    StepTo(0.8);
    EXPECT_EQ(panel->anchoredPosition(), (engine::Vector2{0, -600}));
    scene->events.Raise(BaseScene::Showed, scene);
    StepTo(1.2);
    EXPECT_EQ(panel->anchoredPosition(), (engine::Vector2{0, 0}));
}

TEST_F(LoopsTest, AGradientNeedsACameraAndALayerInRange) {
    engine::GameObject* stage = Build(R"({"name": "stage", "transform": {}, "children": [
        {"name": "plain", "transform": {}, "components": [{"type": "GradientBackground", "gradientLayer": 40}]}]})");
    EXPECT_EQ(stage->transform()->childCount(), 1);
    EXPECT_EQ(Child(stage, "plain")->GetComponent<GradientBackground>()->gradientLayer, 31);
}

// The scene camera stops drawing the gradient's layer and clears only depth;
// one depth below it a 60-degree camera sees only the plane, whose top and
// bottom edges land on the top and bottom of the screen, blending the colours.
TEST_F(LoopsTest, TheGradientFillsTheScreenBehindTheScene) {
    engine::GameObject* stage = Build(R"({"name": "stage", "transform": {}, "children": [
        {"name": "scene_camera", "transform": {}, "components": [{"type": "Camera", "depth": 2},
         {"type": "GradientBackground", "topColor": "#2B8ED6", "bottomColor": "#FFF8EC", "gradientLayer": 9}]}]})");
    auto* camera = Child(stage, "scene_camera")->GetComponent<engine::Camera>();
    EXPECT_EQ(camera->clearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_EQ(camera->cullingMask(), ~(1 << 9));
    auto* gradientCam = Child(stage, GradientBackground::kCamera)->GetComponent<engine::Camera>();
    EXPECT_EQ(gradientCam->depth(), 1);
    EXPECT_EQ(gradientCam->cullingMask(), 1 << 9);
    EXPECT_FALSE(gradientCam->orthographic());
    engine::GameObject* plane = Child(stage, GradientBackground::kPlane);
    EXPECT_EQ(plane->layer(), 9);

    engine::RecordingRenderer renderer;
    engine::UiRenderService::Of(*world).SetRenderer(&renderer);
    Step();
    engine::UiRenderService::Of(*world).SetRenderer(nullptr);
    ASSERT_FALSE(renderer.last.commands.empty());
    // The plane is far wider than the screen; what is drawn is cut to a band
    // one screen wide around it, its colours still blending top to bottom.
    const engine::DrawCommand& mesh = renderer.last.commands.front();
    EXPECT_EQ(mesh.source, "canvas/stage/Gradient Plane");
    const engine::Color top = *engine::ParseHtmlColor("#2B8ED6"), bottom = *engine::ParseHtmlColor("#FFF8EC");
    float minX = 1e9f, maxX = -1e9f;
    for (const engine::DrawVertex& v : mesh.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        EXPECT_GE(v.position.y, -2);
        EXPECT_LE(v.position.y, 1922);
        const engine::Color want = engine::Color::Lerp(top, bottom, v.position.y / 1920);
        EXPECT_NEAR(v.color.r, want.r, 2e-3f) << v.position.y;
        EXPECT_NEAR(v.color.b, want.b, 2e-3f) << v.position.y;
    }
    EXPECT_NEAR(minX, -1080, 0.01f);
    EXPECT_NEAR(maxX, 2 * 1080, 0.01f);
    // A later colour change gives the plane a new mesh.
    auto* gradient = Child(stage, "scene_camera")->GetComponent<GradientBackground>();
    const engine::Mesh* before = plane->GetComponent<engine::MeshFilter>()->mesh().get();
    gradient->topColor = engine::Color::white();
    gradient->UpdateColor();
    EXPECT_NE(plane->GetComponent<engine::MeshFilter>()->mesh().get(), before);
    EXPECT_EQ(plane->GetComponent<engine::MeshFilter>()->mesh()->colors[0], engine::Color::white());
}

}  // namespace
