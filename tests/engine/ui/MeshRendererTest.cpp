// Vertex-coloured meshes drawn through cameras, and the outline copies of a
// mesh effect, as the draw list shows them.
#include "engine/core/Mathf.h"
#include "engine/ui/canvas/BoxOutline.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/CircleOutline.h"
#include "engine/ui/canvas/MeshFilter.h"
#include "engine/ui/canvas/MeshRenderer.h"
#include "UiFixture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>

using namespace engine;

namespace {

class MeshRendererTest : public spider::testing::UiFixture {
protected:
    // A 2 x 2 square at the given depth in front of the origin, one colour.
    static GameObject* Square(const std::string& name, float z, Color color, int layer = 0) {
        auto* go = GameObject::Create(name);
        go->SetLayer(layer);
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-1, 1, z}, {1, 1, z}, {-1, -1, z}, {1, -1, z}};
        mesh->colors = {color, color, color, color};
        mesh->triangles = {0, 1, 2, 1, 3, 2};
        go->AddComponent<MeshFilter>()->SetMesh(mesh);
        go->AddComponent<MeshRenderer>();
        return go;
    }
    static Camera* MakeCamera(const std::string& name, float depth, int mask) {
        auto* cam = GameObject::Create(name)->AddComponent<Camera>();
        cam->SetDepth(depth);
        cam->SetCullingMask(mask);
        return cam;
    }
    std::vector<std::string> Sources() {
        std::vector<std::string> out;
        for (const DrawCommand& c : Frame().commands) out.push_back(c.source);
        return out;
    }
};

// Under every canvas, camera by camera from the lowest depth, each drawing
// only its layers; a disabled renderer or camera draws nothing.
TEST_F(MeshRendererTest, MeshesDrawUnderTheCanvasesByCameraDepthAndLayer) {
    auto* canvas = MakeCanvas("c");
    ImageBox(canvas, "panel", {0, 0, 100, 100});
    Square("near", 1, Color::red(), 3);
    Square("far", 1, Color::blue(), 4);
    MakeCamera("front", 5, 1 << 3);
    Camera* back = MakeCamera("back", -1, 1 << 4);
    EXPECT_EQ(Sources(), (std::vector<std::string>{"far", "near", "c/panel"}));
    back->SetEnabled(false);
    EXPECT_EQ(Sources(), (std::vector<std::string>{"near", "c/panel"}));
    GameObject::Find("near")->GetComponent<MeshRenderer>()->SetEnabled(false);
    EXPECT_EQ(Sources(), (std::vector<std::string>{"c/panel"}));
}

// A perspective camera maps distance to size by its field of view: at 60
// degrees a height of 2 tan 30 at distance 1 fills the screen, and twice as
// far it fills half; what lies behind the camera is left out.
TEST_F(MeshRendererTest, PerspectiveCamerasShrinkWithDistance) {
    Camera* cam = MakeCamera("eye", 0, -1);
    cam->SetOrthographic(false);
    const float h = std::tan(30 * Mathf::Deg2Rad);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, h, 1}).y, 1920, 1e-2f);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, h, 2}).y, 960 + 480, 1e-2f);
    EXPECT_NEAR(cam->WorldToScreenPoint({-h, 0, 1}).x, 540 - 960, 1e-2f);
    const Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint({0.3f, -0.2f, 4}));
    EXPECT_NEAR(back.x, 0.3f, 1e-4f);
    EXPECT_NEAR(back.y, -0.2f, 1e-4f);

    Square("ahead", 2, Color::green());
    Square("behind", -1, Color::green());
    const DrawList& list = Frame();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].source, "ahead");
    float top = 1e9f, bottom = -1e9f;
    for (const DrawVertex& v : list.commands[0].vertices) {
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    // 2 units at distance 2: 1 / (2 tan 30) of the height, about the centre.
    const float half = 960 / (2 * h);
    EXPECT_NEAR(top, 960 - half, 0.5f);
    EXPECT_NEAR(bottom, 960 + half, 0.5f);
}

TEST_F(MeshRendererTest, ACorruptMeshDrawsOnlyItsWholeTriangles) {
    MakeCamera("eye", 0, -1);
    GameObject* go = Square("broken", 1, Color::red());
    auto mesh = std::make_shared<Mesh>(*go->GetComponent<MeshFilter>()->mesh());
    mesh->triangles = {0, 1, 2, 1, 7, 2, 3, -1};
    mesh->colors.resize(2);  // the rest default to white
    go->GetComponent<MeshFilter>()->SetMesh(mesh);
    const DrawList& list = Frame();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(list.commands[0].vertices[2].color, Color::white());
}

// A triangle far past the screen is cut to the band one screen wide around
// it; the colour at a cut is the blend the renderer would have drawn there.
TEST_F(MeshRendererTest, HugeTrianglesAreCutToABandAroundTheScreen) {
    MakeCamera("eye", 0, -1);
    auto* go = GameObject::Create("wide");
    auto mesh = std::make_shared<Mesh>();
    // Orthographic, 100 pixels a unit, centred: x from -10000 to +10000 pixels off centre.
    mesh->vertices = {{-100, 0, 1}, {100, 0, 1}, {100, 1, 1}};
    mesh->colors = {Color::black(), Color::white(), Color::white()};
    mesh->triangles = {0, 1, 2};
    go->AddComponent<MeshFilter>()->SetMesh(mesh);
    go->AddComponent<MeshRenderer>();
    const DrawList& list = Frame();
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& cmd = list.commands[0];
    for (const DrawVertex& v : cmd.vertices) {
        EXPECT_GE(v.position.x, -1080);
        EXPECT_LE(v.position.x, 2160);
    }
    // Along the bottom edge x = 540 + 100 u (u in -100..100): the left cut at
    // x = -1080 lies 8380 / 20000 of the way from black to white.
    auto left = std::find_if(cmd.vertices.begin(), cmd.vertices.end(),
                             [](const DrawVertex& v) { return v.position.x == -1080 && v.position.y == 960; });
    ASSERT_NE(left, cmd.vertices.end());
    EXPECT_NEAR(left->color.r, 8380.0f / 20000, 1e-3f);
    EXPECT_EQ(cmd.indices.size() % 3, 0u);
}

// The copies lie where each outline puts them, under the original.
TEST_F(MeshRendererTest, CircleAndBoxOutlinesCopyTheMeshAroundIt) {
    auto* canvas = MakeCanvas("c");
    Image* img = ImageBox(canvas, "label_bg", {500, 900, 80, 40});
    auto offsets = [this](int copies) {
        const DrawCommand* c = nullptr;
        for (const DrawCommand& d : Frame().commands)
            if (d.source == "c/label_bg") c = &d;
        std::set<std::pair<int, int>> out;
        EXPECT_NE(c, nullptr);
        if (!c) return out;
        EXPECT_EQ(c->vertices.size(), std::size_t(copies + 1) * 4);
        const Vector2 original = c->vertices[std::size_t(copies) * 4].position;
        for (int k = 0; k < copies; ++k) {
            Vector2 d = c->vertices[std::size_t(k) * 4].position - original;
            out.insert({int(std::lround(d.x)), int(std::lround(-d.y))});
        }
        return out;
    };
    auto* circle = img->gameObject()->AddComponent<CircleOutline>();
    circle->SetEffectDistance({10, 10});
    circle->SetCircleCount(4);
    EXPECT_EQ(offsets(4), (std::set<std::pair<int, int>>{{10, 0}, {0, 10}, {-10, 0}, {0, -10}}));
    circle->SetEnabled(false);
    auto* box = img->gameObject()->AddComponent<BoxOutline>();
    box->SetEffectDistance({6, 4});
    EXPECT_EQ(offsets(8), (std::set<std::pair<int, int>>{
                              {-6, -4}, {-6, 0}, {-6, 4}, {0, -4}, {0, 4}, {6, -4}, {6, 0}, {6, 4}}));
    box->SetHalfSampleX(2);
    EXPECT_EQ(offsets(12).count({3, 4}), 1u);
    box->SetHalfSampleX(99);  // kept to its limit
    EXPECT_EQ(box->halfSampleX(), BoxOutline::kMaxHalfSample);
}

}  // namespace
