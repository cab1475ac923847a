// The camera-to-picture components and the wave button, drawn by the SDL
// renderer offscreen and judged by their pixels.
#include "engine/render/RenderTexture.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TtfFontLibrary.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/MeshFilter.h"
#include "engine/ui/canvas/MeshRenderer.h"
#include "engine/ui/canvas/RawImage.h"
#include "engine/ui/canvas/UiRenderService.h"
#include "ui_kit/CamRendImage.h"
#include "ui_kit/MaterialButton.h"
#include "ui_kit/UICanvas3D.h"
#include "ui_kit/UIRenderImage.h"
#include "ui_kit/widgets/WidgetFixture.h"

#include <cstdlib>
#include <memory>

using namespace engine;
using Tarnwick::UI::UIs::UICanvas3D;
using Tarnwick::UI::UIs::UIRenderImage;

namespace {

struct Rgba {
    int r, g, b;
};

::testing::AssertionResult Near(Rgba got, Rgba want, int tolerance = 4) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r
                                         << "," << want.g << "," << want.b << ")";
}

constexpr int kStage = 3;                        // the layer the second camera sees
constexpr Vector3 kStageAt{10000, 0, 0};         // far from what the screen shows

class RenderImageTest : public spider::testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        auto created = OffscreenTarget::Create(Screen::width(), Screen::height());
        ASSERT_TRUE(created) << created.error().message;
        target = std::move(created).value();
        sdl = std::make_unique<SdlRenderer>(target->renderer(), fonts);
        UiRenderService::Of(*world).SetRenderer(sdl.get());
        UiRenderService::Of(*world).SetClearColor(Color::white());
    }
    void TearDown() override {
        UiRenderService::Of(*world).SetRenderer(nullptr);
        WidgetFixture::TearDown();
        sdl.reset();
        target.reset();
    }

    // A 4 x 4 square of one colour on a layer, in front of a point.
    static GameObject* Square(Color color, int layer, Vector3 at) {
        auto* go = GameObject::Create("square");
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-2, 2, 1}, {2, 2, 1}, {-2, -2, 1}, {2, -2, 1}};
        mesh->colors = {color, color, color, color};
        mesh->triangles = {0, 1, 2, 1, 3, 2};
        go->AddComponent<MeshFilter>()->SetMesh(mesh);
        go->AddComponent<MeshRenderer>();
        return go;
    }
    static Camera* MakeCamera(int mask, Vector3 at, Color background = Color::black()) {
        auto* cam = GameObject::Create("camera")->AddComponent<Camera>();
        cam->transform()->SetPosition(at);
        cam->SetCullingMask(mask);
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(background);
        return cam;
    }
    // A raw image showing the second camera's picture, a quarter of its size, at the screen's centre.
    UIRenderImage* MakeRenderImage(Camera* camera) {
        auto* go = GameObject::CreateUI("view");
        go->transform()->SetParent(canvas->transform(), false);
        go->transform()->SetLocalScale({0.25f, 0.25f, 1});
        go->AddComponent<RawImage>();
        auto* view = go->AddComponent<UIRenderImage>();
        view->_Camera = camera;
        return view;
    }
    Rgba Pixel(int x, int yFromTop) {
        Step();
        Texture frame = sdl->ReadPixels();
        const std::uint8_t* p = frame.rgba.data() + (std::size_t(yFromTop) * std::size_t(frame.width) + std::size_t(x)) * 4;
        return {p[0], p[1], p[2]};
    }
    int cx() const { return Screen::width() / 2; }
    int cy() const { return Screen::height() / 2; }

    TtfFontLibrary fonts;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SdlRenderer> sdl;
};

// What the second camera draws (a red square on its black) shows in the raw
// image at the picture's native size, and nowhere else on the screen.
TEST_F(RenderImageTest, SecondCamerasViewShowsInTheRawImage) {
    Square(Color::red(), kStage, kStageAt);
    Camera* second = MakeCamera(1 << kStage, kStageAt);
    UIRenderImage* view = MakeRenderImage(second);
    EXPECT_TRUE(Near(Pixel(cx(), cy()), {255, 0, 0}));
    ASSERT_TRUE(view->targetTexture);
    EXPECT_EQ(view->targetTexture->width(), 1920);
    EXPECT_EQ(view->targetTexture->height(), 1080);
    EXPECT_EQ(view->targetTexture->depth(), 24);
    EXPECT_EQ(second->targetTexture(), view->targetTexture);
    EXPECT_EQ(view->rawImage->texture(), view->targetTexture->texture());
    EXPECT_EQ(view->rawImage->rectTransform()->sizeDelta(), (Vector2{1920, 1080}));
    // The raw image is 480 x 270 on screen: its edge shows the camera's black; outside it, the screen's white.
    EXPECT_TRUE(Near(Pixel(cx() - 230, cy()), {0, 0, 0}));
    EXPECT_TRUE(Near(Pixel(cx() - 250, cy()), {255, 255, 255}));
    Texture picture = sdl->ReadPixels(view->targetTexture->texture());
    ASSERT_EQ(picture.width, 1920);
    EXPECT_EQ(picture.rgba[(540 * 1920 + 960) * 4], 255);
}

// Destroyed, the component lets its picture go: the camera draws to the screen again.
TEST_F(RenderImageTest, PictureGoesWithTheComponent) {
    Square(Color::red(), kStage, kStageAt);
    Camera* second = MakeCamera(1 << kStage, kStageAt);
    UIRenderImage* view = MakeRenderImage(second);
    Step();
    std::weak_ptr<const Texture> picture = view->targetTexture->texture();
    Object::Destroy(view->gameObject());
    Step(1.0 / 60, 2);
    EXPECT_TRUE(picture.expired());
    EXPECT_EQ(second->targetTexture(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The camera going first leaves the picture shown (as its last view) and the
// component's end quiet; the picture goes with the component.
TEST_F(RenderImageTest, CameraGoingFirstLeavesThePictureToTheComponent) {
    Square(Color::red(), kStage, kStageAt);
    Camera* second = MakeCamera(1 << kStage, kStageAt);
    UIRenderImage* view = MakeRenderImage(second);
    EXPECT_TRUE(Near(Pixel(cx(), cy()), {255, 0, 0}));
    std::weak_ptr<const Texture> picture = view->targetTexture->texture();
    Object::Destroy(second->gameObject());
    Step(1.0 / 60, 2);
    EXPECT_TRUE(Near(Pixel(cx(), cy()), {255, 0, 0}));
    Object::Destroy(view->gameObject());
    Step(1.0 / 60, 2);
    EXPECT_TRUE(picture.expired());
    EXPECT_TRUE(Near(Pixel(cx(), cy()), {255, 255, 255}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The picture has the screen's size, and a new one takes its place when the screen changes.
TEST_F(RenderImageTest, Canvas3DPictureFollowsTheScreenSize) {
    GameObject* root = Build(R"({"name": "scene3d", "rectTransform": {"sizeDelta": [400, 300]}, "children": [
        {"name": "camera", "transform": {}, "components": [{"type": "Camera"}, {"type": "UICanvas3D", "RawImage": "view"}]},
        {"name": "view", "rectTransform": {"sizeDelta": [400, 300]}, "components": [{"type": "RawImage"}]}]})");
    ASSERT_NE(root, nullptr);
    auto* c3d = Child(root, "camera")->GetComponent<UICanvas3D>();
    auto* camera = Child(root, "camera")->GetComponent<Camera>();
    auto* image = Child(root, "view")->GetComponent<RawImage>();
    Step();
    ASSERT_TRUE(c3d->renderTexture);
    EXPECT_EQ(c3d->renderTexture->width(), 1080);
    EXPECT_EQ(c3d->renderTexture->height(), 1920);
    EXPECT_EQ(c3d->renderTexture->depth(), 1);
    EXPECT_EQ(camera->targetTexture(), c3d->renderTexture);
    EXPECT_EQ(image->texture(), c3d->renderTexture->texture());

    std::weak_ptr<const Texture> before = c3d->renderTexture->texture();
    Step();
    EXPECT_EQ(image->texture(), before.lock()) << "kept while the screen keeps its size";
    Screen::SetSize(540, 960);
    Step(1.0 / 60, 2);
    EXPECT_EQ(c3d->renderTexture->width(), 540);
    EXPECT_EQ(c3d->renderTexture->height(), 960);
    EXPECT_EQ(camera->targetTexture(), c3d->renderTexture);
    EXPECT_EQ(image->texture(), c3d->renderTexture->texture());
    EXPECT_TRUE(before.expired());
}

// The camera filter: the camera's image reaches the screen through the
// material (grey), and as it is again once the filter is off.
TEST_F(RenderImageTest, CameraFilterPassesTheImageThroughItsMaterial) {
    Camera* camera = MakeCamera(1 << kStage, kStageAt);
    Square(Color::red(), kStage, kStageAt);
    EXPECT_TRUE(Near(Pixel(cx(), cy()), {255, 0, 0}));
    auto* filter = camera->gameObject()->AddComponent<Tarnwick::UI3d::CamRendImage>();
    filter->m_mat = std::make_shared<Material>("grey", "UI/Gray");
    EXPECT_TRUE(Near(Pixel(cx(), cy()), {76, 76, 76}));
    EXPECT_TRUE(Near(Pixel(5, 5), {255, 255, 255})) << "what the camera left clear shows the screen below";
    filter->SetEnabled(false);
    EXPECT_TRUE(Near(Pixel(cx(), cy()), {255, 0, 0}));
}

// A press ripples red from the press point over the button; after the
// release the ripple races out and fades, and the button is as it was.
TEST_F(RenderImageTest, WaveButtonRipplesFromThePress) {
    GameObject* button = Build(R"({"name": "wave", "rectTransform": {"sizeDelta": [600, 300]},
        "components": [{"type": "Image", "color": "#FFFFFF"}, {"type": "MaterialButton"}]})");
    ASSERT_NE(button, nullptr);
    const Vector2 press{float(cx()) - 200, float(cy()) - 50};  // bottom-left origin
    const int px = int(press.x), py = Screen::height() - int(press.y);
    EXPECT_TRUE(Near(Pixel(px, py), {255, 255, 255}));
    driver->PointerDown(press);
    Step();  // the press; the growing wave sets its radius and point from the next frame on
    const Rgba pressed = Pixel(px, py);
    EXPECT_LT(pressed.g, 230) << "tinted red at the press point";
    EXPECT_GT(pressed.r, 250);
    EXPECT_TRUE(Near(Pixel(cx() + 290, cy()), {255, 255, 255}, 60)) << "far from the point the ripple is faint";
    driver->PointerUp(press);
    Step(1.0 / 60, 70);
    EXPECT_TRUE(Near(Pixel(px, py), {255, 255, 255}));
}

}  // namespace
