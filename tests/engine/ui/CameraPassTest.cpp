// Cameras that draw into render textures and through image materials, and
// the wave material's ripple, as the draw list shows them.
#include "engine/render/RedrawGate.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/MeshFilter.h"
#include "engine/ui/canvas/MeshRenderer.h"
#include "engine/ui/canvas/WaveMesh.h"
#include "UiFixture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

class CameraPassTest : public spider::testing::UiFixture {
protected:
    // A 2 x 2 square in front of the origin on a layer, one colour.
    static GameObject* Square(const std::string& name, Color color, int layer) {
        auto* go = GameObject::Create(name);
        go->SetLayer(layer);
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-1, 1, 1}, {1, 1, 1}, {-1, -1, 1}, {1, -1, 1}};
        mesh->colors = {color, color, color, color};
        mesh->triangles = {0, 1, 2, 1, 3, 2};
        go->AddComponent<MeshFilter>()->SetMesh(mesh);
        go->AddComponent<MeshRenderer>();
        return go;
    }
    static Camera* MakeCamera(const std::string& name, int mask, float depth = 0) {
        auto* cam = GameObject::Create(name)->AddComponent<Camera>();
        cam->SetCullingMask(mask);
        cam->SetDepth(depth);
        return cam;
    }
    static std::vector<std::string> Sources(const DrawList& list) {
        std::vector<std::string> out;
        for (const DrawCommand& c : list.commands) out.push_back(c.source);
        return out;
    }
    static Vector2 Centre(const DrawCommand& cmd) {
        Vector2 sum;
        for (const DrawVertex& v : cmd.vertices) sum = sum + v.position;
        return sum * (1.0f / static_cast<float>(cmd.vertices.size()));
    }
};

// The camera's meshes go into its picture's pass, mapped to the picture's
// size; the frame keeps only what the screen's cameras see.
TEST_F(CameraPassTest, TargetCameraDrawsIntoItsPassAtThePictureSize) {
    Square("seen", Color::red(), 3);
    Square("screen", Color::blue(), 4);
    Camera* cam = MakeCamera("picture_cam", 1 << 3);
    MakeCamera("screen_cam", 1 << 4);
    auto picture = RenderTexture::Create(200, 100);
    cam->SetTargetTexture(picture);
    EXPECT_EQ(cam->pixelWidth(), 200);
    EXPECT_EQ(cam->pixelHeight(), 100);

    const DrawList& frame = Frame();
    ASSERT_EQ(frame.passes.size(), 1u);
    const DrawList& pass = frame.passes[0];
    EXPECT_EQ(pass.target, picture->texture());
    EXPECT_TRUE(pass.target->renderTarget);
    EXPECT_EQ(pass.width, 200);
    EXPECT_EQ(pass.height, 100);
    EXPECT_EQ(Sources(pass), std::vector<std::string>{"seen"});
    EXPECT_EQ(Sources(frame), std::vector<std::string>{"screen"});
    // The camera's centre is the picture's centre.
    Vector2 c = Centre(pass.commands[0]);
    EXPECT_NEAR(c.x, 100, 0.01);
    EXPECT_NEAR(c.y, 50, 0.01);

    cam->SetTargetTexture(nullptr);
    EXPECT_TRUE(Frame().passes.empty());
    EXPECT_EQ(Sources(renderer.last), (std::vector<std::string>{"seen", "screen"}));
}

TEST_F(CameraPassTest, ClearFlagsSayHowAPassStarts) {
    struct Case {
        CameraClearFlags flags;
        Color clear;
        bool keep;
    };
    const Color bg{0.2f, 0.4f, 0.6f, 0.5f};
    const Case cases[] = {
        {CameraClearFlags::Skybox, {0.2f, 0.4f, 0.6f, 1}, false},
        {CameraClearFlags::SolidColor, bg, false},
        {CameraClearFlags::Depth, {0, 0, 0, 0}, true},
        {CameraClearFlags::Nothing, {0, 0, 0, 0}, true},
    };
    Camera* cam = MakeCamera("cam", -1);
    cam->SetBackgroundColor(bg);
    cam->SetTargetTexture(RenderTexture::Create(8, 8));
    for (const Case& c : cases) {
        cam->SetClearFlags(c.flags);
        const DrawList& frame = Frame();
        ASSERT_EQ(frame.passes.size(), 1u);
        EXPECT_EQ(frame.passes[0].clearColor, c.clear) << int(c.flags);
        EXPECT_EQ(frame.passes[0].keep, c.keep) << int(c.flags);
    }
}

// A camera canvas of a target camera fills the picture, draws in its pass
// and takes no pointer at the screen.
TEST_F(CameraPassTest, TargetCamerasCanvasFitsThePictureAndTakesNoPointer) {
    Camera* cam = MakeCamera("cam", 0);
    cam->SetTargetTexture(RenderTexture::Create(400, 300));
    GameObject* stage = MakeCanvas("stage");
    auto* canvas = stage->GetComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    Image* panel = ImageBox(stage, "panel", {0, 0, 50, 50});
    GameObject* screen = MakeCanvas("screen");
    ImageBox(screen, "button", {0, 0, 50, 50});

    const DrawList& frame = Frame();
    ASSERT_EQ(frame.passes.size(), 1u);
    EXPECT_EQ(Sources(frame.passes[0]), std::vector<std::string>{"stage/panel"});
    EXPECT_EQ(Sources(frame), std::vector<std::string>{"screen/button"});
    const float s = canvas->scaleFactor();
    EXPECT_FLOAT_EQ(s, std::min(400.0f / 1080, 300.0f / 1920));
    EXPECT_NEAR(stage->rectTransform()->rect().width * s, 400, 0.01);
    EXPECT_NEAR(stage->rectTransform()->rect().height * s, 300, 0.01);
    // The panel's bottom-left corner is the picture's.
    float minX = 1e9f, maxY = -1e9f;
    for (const DrawVertex& v : frame.passes[0].commands[0].vertices)
        minX = std::min(minX, v.position.x), maxY = std::max(maxY, v.position.y);
    EXPECT_NEAR(minX, 0, 0.01);
    EXPECT_NEAR(maxY, 300, 0.01);

    std::vector<RaycastResult> hits;
    GraphicRaycaster::RaycastAll(*world, {5, 5}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject()->name(), "button");
    (void)panel;
}

// Through an image material the camera's view goes into a picture of the
// screen's size, copied over the whole frame with the material's look at the
// camera's turn; the picture goes when the material does.
TEST_F(CameraPassTest, ImageMaterialCopiesTheViewOverTheOutput) {
    Square("below", Color::blue(), 4);
    Square("seen", Color::red(), 3);
    MakeCamera("below_cam", 1 << 4, -1);
    Camera* cam = MakeCamera("cam", 1 << 3);
    cam->SetImageMaterial(std::make_shared<Material>("grey", "UI/Gray"));
    GameObject* overlay = MakeCanvas("overlay");
    ImageBox(overlay, "panel", {0, 0, 10, 10});

    const DrawList& frame = Frame();
    ASSERT_EQ(frame.passes.size(), 1u);
    const DrawList& pass = frame.passes[0];
    EXPECT_EQ(pass.width, 1080);
    EXPECT_EQ(pass.height, 1920);
    EXPECT_EQ(pass.clearColor, (Color{0, 0, 0, 0}));
    EXPECT_EQ(Sources(pass), std::vector<std::string>{"seen"});
    EXPECT_EQ(Sources(frame), (std::vector<std::string>{"below", "cam", "overlay/panel"}));
    const DrawCommand& copy = frame.commands[1];
    EXPECT_EQ(copy.texture, pass.target);
    EXPECT_TRUE(copy.grayscale);
    ASSERT_EQ(copy.vertices.size(), 4u);
    EXPECT_EQ(copy.vertices[0].position, (Vector2{0, 0}));
    EXPECT_EQ(copy.vertices[2].position, (Vector2{1080, 1920}));

    // The same picture from frame to frame; a new one for a new screen size.
    TexturePtr first = pass.target;
    EXPECT_EQ(Frame().passes[0].target, first);
    Screen::SetSize(540, 960);
    EXPECT_NE(Frame().passes[0].target, first);
    EXPECT_EQ(renderer.last.passes[0].width, 540);

    std::weak_ptr<const Texture> gone = renderer.last.passes[0].target;
    cam->SetImageMaterial(nullptr);
    EXPECT_TRUE(Frame().passes.empty());
    first.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(Sources(renderer.last), (std::vector<std::string>{"below", "seen", "overlay/panel"}));
}

// With both, the filtered picture is drawn first and its copy fills the target.
TEST_F(CameraPassTest, ImageMaterialOfATargetCameraFillsTheTarget) {
    Square("seen", Color::red(), 3);
    Camera* cam = MakeCamera("cam", 1 << 3);
    auto target = RenderTexture::Create(64, 32);
    cam->SetTargetTexture(target);
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color::blue());
    cam->SetImageMaterial(std::make_shared<Material>("add", "Mobile/Particles/Additive"));
    const DrawList& frame = Frame();
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_EQ(frame.passes[0].width, 64);
    EXPECT_EQ(frame.passes[0].clearColor, Color::blue()) << "the camera's background is part of its image";
    EXPECT_EQ(frame.passes[1].clearColor, (Color{0, 0, 0, 0}));
    EXPECT_EQ(Sources(frame.passes[0]), std::vector<std::string>{"seen"});
    EXPECT_EQ(frame.passes[1].target, target->texture());
    ASSERT_EQ(frame.passes[1].commands.size(), 1u);
    EXPECT_EQ(frame.passes[1].commands[0].texture, frame.passes[0].target);
    EXPECT_EQ(frame.passes[1].commands[0].blend, BlendMode::Additive);
    EXPECT_TRUE(frame.commands.empty());
}

// A pass that changed is a new frame for a window's redraw gate.
TEST_F(CameraPassTest, ChangedPassIsANewFrame) {
    Square("seen", Color::red(), 3);
    Camera* cam = MakeCamera("cam", 1 << 3);
    cam->SetTargetTexture(RenderTexture::Create(64, 32));
    DrawList before = Frame();
    EXPECT_TRUE(RedrawGate::SameFrame(before, Frame()));
    cam->transform()->SetPosition({0.5f, 0, 0});
    EXPECT_FALSE(RedrawGate::SameFrame(before, Frame()));
}

class WaveTest : public CameraPassTest {
protected:
    void SetUp() override {
        CameraPassTest::SetUp();
        wave = std::make_shared<Material>("wave", "Effects/Wave");
        GameObject* canvas = MakeCanvas("c");
        button = ImageBox(canvas, "button", {100, 1000, 400, 200});  // draw pixels x 100..500, y 720..920
        button->SetMaterial(wave);
    }
    // The ripple's mesh, after the button's own; null when there is none.
    const DrawCommand* Ripple() {
        const DrawList& frame = Frame();
        for (std::size_t i = 1; i + 1 < frame.commands.size(); ++i)
            if (frame.commands[i - 1].kind == DrawCommand::Kind::PushClip) return &frame.commands[i];
        return nullptr;
    }
    static float Farthest(const DrawCommand& cmd, Vector2 c) {
        float far = 0;
        for (const DrawVertex& v : cmd.vertices) far = std::max(far, (v.position - c).magnitude());
        return far;
    }
    MaterialPtr wave;
    Image* button = nullptr;
};

TEST_F(WaveTest, ParametersShapeTheRipple) {
    EXPECT_EQ(Material::ModeForShader("Effects/Wave"), RenderMode::Wave);
    EXPECT_EQ(Ripple(), nullptr) << "no radius, no ripple";
    ASSERT_EQ(renderer.last.commands.size(), 1u) << "the picture itself still draws";

    wave->SetFloat(wave_mesh::kRadius, 500);
    wave->SetVector(wave_mesh::kPoint, {200, 800, 0, 0});
    wave->SetVector(wave_mesh::kColor, {1, 0, 0, 1});
    const DrawCommand* r = Ripple();
    ASSERT_NE(r, nullptr);
    const DrawList& frame = renderer.last;
    EXPECT_EQ(frame.commands[1].clip, Rect::MinMaxRect(100, 720, 500, 920)) << "cut to the button";
    EXPECT_EQ(r->vertices[0].position, (Vector2{200, 800})) << "centred on the point";
    EXPECT_EQ(r->vertices[0].color.r, 1);
    EXPECT_EQ(r->vertices[0].color.g, 0);
    const float spread = Farthest(*r, {200, 800});
    EXPECT_GT(spread, 50);

    // Rings as far as the farthest corner (about 316 pixels away), no farther.
    wave->SetFloat(wave_mesh::kRadius, 3000);
    const DrawCommand* wide = Ripple();
    ASSERT_NE(wide, nullptr);
    EXPECT_GT(Farthest(*wide, {200, 800}), spread);
    EXPECT_LT(Farthest(*wide, {200, 800}), 600);

    wave->SetVector(wave_mesh::kPoint, {450, 750, 0, 0});
    wave->SetVector(wave_mesh::kColor, {1, 0.5f, 0.5f, 1});
    const DrawCommand* moved = Ripple();
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->vertices[0].position, (Vector2{450, 750}));
    EXPECT_EQ(moved->vertices[0].color.g, 0.5f);

    // On a picture the ripple samples it where it lies, so the picture's shape cuts it.
    auto texture = std::make_shared<Texture>();
    texture->width = texture->height = 8;
    texture->rgba.assign(8 * 8 * 4, 255);
    button->SetSprite(Sprite::Create("round", texture));
    const DrawCommand* sampled = Ripple();
    ASSERT_NE(sampled, nullptr);
    EXPECT_EQ(sampled->texture, texture);
    EXPECT_NEAR(sampled->vertices[0].uv.x, (450.0f - 100) / 400, 1e-4);
    EXPECT_NEAR(sampled->vertices[0].uv.y, 1 - (920.0f - 750) / 200, 1e-4);
    button->SetSprite(nullptr);

    // Past every corner the disc covers the whole button.
    wave->SetFloat(wave_mesh::kRadius, 100000);
    const DrawCommand* all = Ripple();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->vertices.size(), 4u);
    wave->SetFloat(wave_mesh::kRadius, 0);
    EXPECT_EQ(Ripple(), nullptr);
}

}  // namespace

namespace {

// What a target camera clears its picture to is part of the frame: changing
// it marks a change, so a window (which skips the check) draws it.
TEST_F(CameraPassTest, ClearSettingsOfATargetCameraMarkAChange) {
    Camera* cam = MakeCamera("cam", -1);
    cam->SetTargetTexture(RenderTexture::Create(8, 8));
    Frame();
    const std::uint64_t before = VisualChanges::count();
    cam->SetBackgroundColor(Color{0.2f, 0.4f, 0.6f, 0.5f});
    EXPECT_NE(VisualChanges::count(), before) << "background colour";
    const std::uint64_t afterColour = VisualChanges::count();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    EXPECT_NE(VisualChanges::count(), afterColour) << "clear flags";
    Frame();
    EXPECT_EQ(UiRenderService::Of(*world).missedChanges(), 0);
    EXPECT_EQ(renderer.last.passes[0].clearColor, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

}  // namespace

namespace {

// A screen larger than a picture may be keeps one cut-down picture for an
// image material, not a new one each frame (each a new frame to redraw).
TEST_F(CameraPassTest, ImagePictureOfAScreenPastTheLargestSideIsKept) {
    Camera* cam = MakeCamera("cam", -1);
    cam->SetImageMaterial(std::make_shared<Material>("grey", "UI/Gray"));
    Screen::SetSize(RenderTexture::kMaxSide + 100, 600);
    const TexturePtr first = Frame().passes.at(0).target;
    EXPECT_EQ(first->width, RenderTexture::kMaxSide);
    EXPECT_EQ(Frame().passes.at(0).target, first);
    EXPECT_EQ(UiRenderService::Of(*world).missedChanges(), 0);
}

}  // namespace

namespace {

// A target camera destroyed first leaves its canvas to the screen and its
// picture to whoever still holds it; the next frames draw no pass.
TEST_F(CameraPassTest, DestroyedTargetCameraLeavesItsCanvasToTheScreen) {
    Camera* cam = MakeCamera("cam", 0);
    auto picture = RenderTexture::Create(64, 32);
    cam->SetTargetTexture(picture);
    GameObject* stage = MakeCanvas("stage");
    auto* canvas = stage->GetComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    ImageBox(stage, "panel", {0, 0, 50, 50});
    ASSERT_EQ(Frame().passes.size(), 1u);

    Object::Destroy(cam->gameObject());
    Frame();
    const DrawList& after = Frame();
    EXPECT_TRUE(after.passes.empty());
    EXPECT_EQ(Sources(after), std::vector<std::string>{"stage/panel"});
    EXPECT_EQ(canvas->pixelSize(), (Vector2{float(Screen::width()), float(Screen::height())}));
    EXPECT_EQ(picture.use_count(), 1);
}

}  // namespace
