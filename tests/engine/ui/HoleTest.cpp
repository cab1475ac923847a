#include "engine/core/Mathf.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/canvas/HoleMesh.h"
#include "UiFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

using namespace engine;

namespace {

struct Triangle {
    Vector2 a, b, c;
};

float Cross(Vector2 o, Vector2 p, Vector2 q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); }

// Inclusive of the edges, so a point on a shared edge counts as covered.
bool Contains(const Triangle& t, Vector2 p) {
    if (p.x < std::min({t.a.x, t.b.x, t.c.x}) - 1 || p.x > std::max({t.a.x, t.b.x, t.c.x}) + 1) return false;
    float d1 = Cross(t.a, t.b, p), d2 = Cross(t.b, t.c, p), d3 = Cross(t.c, t.a, p);
    const float eps = 1e-3f;
    bool neg = d1 < -eps || d2 < -eps || d3 < -eps;
    bool pos = d1 > eps || d2 > eps || d3 > eps;
    return !(neg && pos);
}

float Area(const std::vector<Triangle>& tris) {
    float sum = 0;
    for (auto& t : tris) sum += std::fabs(Cross(t.a, t.b, t.c)) * 0.5f;
    return sum;
}

// A dark layer stretched over a root canvas of 1080 x 1920 canvas units.
class HoleTest : public spider::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("c");
        auto* go = GameObject::CreateUI("shade");
        go->transform()->SetParent(canvas->transform(), false);
        go->rectTransform()->SetAnchors({0, 0}, {1, 1});
        go->rectTransform()->SetSizeDelta({0, 0});
        layer = go->AddComponent<Image>();
        layer->SetColor({0, 0, 0, 0.7f});
    }

    std::shared_ptr<Material> UseHole(const char* shader) {
        auto m = std::make_shared<Material>("hole.mat", shader);
        layer->SetMaterial(m);
        return m;
    }
    static void SetCenter(Material& m, Vector2 c) { m.SetVector(Material::kHoleCenter, {c.x, c.y, 0, 0}); }

    // The shade's triangles in draw pixels; empty when nothing is drawn.
    std::vector<Triangle> Shade() { return Triangles(Frame()); }
    static std::vector<Triangle> Triangles(const DrawList& list) {
        std::vector<Triangle> out;
        for (auto& cmd : list.commands) {
            if (cmd.source != "c/shade" || cmd.kind != DrawCommand::Kind::Mesh) continue;
            for (std::size_t i = 0; i + 2 < cmd.indices.size(); i += 3)
                out.push_back({cmd.vertices[cmd.indices[i]].position, cmd.vertices[cmd.indices[i + 1]].position,
                               cmd.vertices[cmd.indices[i + 2]].position});
        }
        return out;
    }

    // A canvas-local point in draw pixels (overlay: world is screen pixels, y flips).
    Vector2 ToDraw(Vector2 local) const {
        Vector3 w = canvas->transform()->TransformPoint({local.x, local.y, 0});
        return {w.x, static_cast<float>(Screen::height()) - w.y};
    }
    static int Covering(const std::vector<Triangle>& tris, Vector2 p) {
        int n = 0;
        for (auto& t : tris) n += Contains(t, p) ? 1 : 0;
        return n;
    }

    GameObject* canvas = nullptr;
    Image* layer = nullptr;
};

struct HoleCase {
    const char* name;
    HoleShape shape;
    Vector2 center;
    float width, height, radius;
};

// How far a canvas point lies inside the hole (negative: outside).
float Depth(const HoleCase& c, Vector2 p) {
    Vector2 d = p - c.center;
    if (c.shape == HoleShape::Circle) return c.radius - d.magnitude();
    if (!(c.width > 0 && c.height > 0)) return -1e9f;
    return std::min(c.width * 0.5f - std::fabs(d.x), c.height * 0.5f - std::fabs(d.y));
}

}  // namespace

// Every case samples the canvas: points inside the hole are under no triangle,
// points outside it are under one, and the triangles do not overlap (their
// area is the layer's less the hole's part of it).
TEST_F(HoleTest, ShadeLeavesTheHoleOpenAndCoversTheRest) {
    const Rect canvasRect{-540, -960, 1080, 1920};
    const HoleCase cases[] = {
        {"rectangle in the middle", HoleShape::Rectangle, {0, 0}, 200, 100, 0},
        {"rectangle across the right edge", HoleShape::Rectangle, {500, -300}, 300, 200, 0},
        {"rectangle off the canvas", HoleShape::Rectangle, {900, 0}, 100, 100, 0},
        {"rectangle larger than the canvas", HoleShape::Rectangle, {0, 0}, 1200, 2000, 0},
        {"rectangle of no width", HoleShape::Rectangle, {0, 0}, 0, 100, 0},
        {"rectangle of no size", HoleShape::Rectangle, {0, 0}, 0, 0, 0},
        {"circle in the middle", HoleShape::Circle, {30, -40}, 0, 0, 150},
        {"circle round a corner", HoleShape::Circle, {540, 960}, 0, 0, 300},
        {"circle centred off the canvas", HoleShape::Circle, {700, 0}, 0, 0, 300},
        {"circle just short of the corners", HoleShape::Circle, {0, 0}, 0, 0, 1090},
        {"circle covering the canvas", HoleShape::Circle, {0, 0}, 0, 0, 1110},
        {"circle of no radius", HoleShape::Circle, {0, 0}, 0, 0, 0},
    };
    for (const HoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = UseHole(c.shape == HoleShape::Circle ? "Custom/HighlightCircle" : "Custom/HighlightRect");
        SetCenter(*m, c.center);
        m->SetFloat(Material::kHoleWidth, c.width);
        m->SetFloat(Material::kHoleHeight, c.height);
        m->SetFloat(Material::kHoleRadius, c.radius);
        std::vector<Triangle> tris = Shade();

        int wrong = 0;
        std::ostringstream first;
        for (float y = canvasRect.yMin() + 0.37f; y < canvasRect.yMax(); y += 12.1f)
            for (float x = canvasRect.xMin() + 0.61f; x < canvasRect.xMax(); x += 12.3f) {
                float depth = Depth(c, {x, y});
                int n = Covering(tris, ToDraw({x, y}));
                // The circle's polygon stands out up to half a unit past the circle.
                bool bad = (depth > 0.01f && n > 0) || (depth < -1.0f && n == 0);
                if (bad && wrong++ == 0) first << "(" << x << ", " << y << ") depth " << depth << " covered " << n;
            }
        EXPECT_EQ(wrong, 0) << "first: " << first.str();

        // The hole's part of the canvas, counted on a one-unit grid over its bounds.
        Vector2 half = c.shape == HoleShape::Circle ? Vector2{c.radius, c.radius} : Vector2{c.width, c.height} * 0.5f;
        double open = 0;
        for (float y = std::max(canvasRect.yMin(), c.center.y - half.y) + 0.5f;
             y < std::min(canvasRect.yMax(), c.center.y + half.y); y += 1)
            for (float x = std::max(canvasRect.xMin(), c.center.x - half.x) + 0.5f;
                 x < std::min(canvasRect.xMax(), c.center.x + half.x); x += 1)
                open += Depth(c, {x, y}) > 0;
        double expected = 1080.0 * 1920.0 - open;
        EXPECT_NEAR(Area(tris), expected, 1500) << "overlapping or missing shade";
    }
}

TEST_F(HoleTest, CoveredOrClosedHolesDrawNothingOrTheWholeLayer) {
    auto m = UseHole("Custom/HighlightRect");
    m->SetFloat(Material::kHoleWidth, 1080);
    m->SetFloat(Material::kHoleHeight, 1920);
    EXPECT_TRUE(Shade().empty()) << "a hole the size of the canvas leaves no shade";
    m->SetFloat(Material::kHoleHeight, 0);
    auto full = Shade();
    EXPECT_EQ(full.size(), 2u) << "a closed hole is one plain quad";
    EXPECT_NEAR(Area(full), 1080 * 1920, 1);
}

// The tutorial tweens the properties through a getter and setter; the layer
// must follow each step although nothing else about it changes.
TEST_F(HoleTest, TweenedPropertiesRedrawTheHole) {
    auto m = UseHole("UI/Highlight");
    m->SetFloat(Material::kHoleWidth, 1080);
    m->SetFloat(Material::kHoleHeight, 400);
    EXPECT_NEAR(Area(Shade()), 1080 * 1520, 1);
    DOTo([m] { return m->GetFloat(Material::kHoleWidth); },
         [m](const float& v) { m->SetFloat(Material::kHoleWidth, v); }, 200.0f, 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(m->GetFloat(Material::kHoleWidth), 640, 1e-2);
    EXPECT_NEAR(Area(Triangles(renderer.last)), 1080 * 1920 - 640 * 400, 1);
    Step(0.5);
    EXPECT_NEAR(Area(Triangles(renderer.last)), 1080 * 1920 - 200 * 400, 1);
}

TEST_F(HoleTest, MaterialSwapsRebuildTheLayer) {
    EXPECT_NEAR(Area(Shade()), 1080 * 1920, 1);
    auto m = std::make_shared<Material>("hole.mat", "UI/Default");
    m->SetFloat(Material::kHoleRadius, 100);
    layer->SetMaterial(m);
    EXPECT_NEAR(Area(Shade()), 1080 * 1920, 1) << "a plain material draws the plain image";
    m->SetShader("Custom/HighlightCircle");
    EXPECT_LT(Area(Shade()), 1080 * 1920 - 31000) << "re-bound to the highlight shader, the hole opens";
    layer->SetMaterial(nullptr);
    EXPECT_NEAR(Area(Shade()), 1080 * 1920, 1);
}

// "_Center" is in the canvas's coordinates and sizes in canvas units, wherever
// the layer sits, and on a screen half the reference size.
TEST_F(HoleTest, HoleStaysInCanvasCoordinatesWhereverTheLayerIs) {
    Screen::SetSize(540, 960);
    auto* rt = layer->rectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({400, 600});
    rt->SetAnchoredPosition({-100, 150});
    rt->SetLocalScale({2, 2, 1});
    auto m = UseHole("Custom/HighlightRect");
    SetCenter(*m, {-200, 300});
    m->SetFloat(Material::kHoleWidth, 100);
    m->SetFloat(Material::kHoleHeight, 60);
    auto tris = Shade();
    struct Probe {
        Vector2 canvasPoint;
        bool shaded;
    } probes[] = {
        {{-200, 300}, false}, {{-155, 275}, false}, {{-245, 325}, false},
        {{-145, 300}, true},  {{-200, 335}, true},  {{-200, 265}, true},
        {{-400, 0}, true},    {{250, 650}, true},   {{350, 300}, false},  // past the layer's edge
    };
    for (auto& p : probes) EXPECT_EQ(Covering(tris, ToDraw(p.canvasPoint)) > 0, p.shaded) << p.canvasPoint.x << ", " << p.canvasPoint.y;
    // The layer is 800 x 1200 canvas units, a quarter of that in pixels.
    EXPECT_NEAR(Area(tris), (800 * 1200 - 100 * 60) / 4.0f, 2);

    rt->SetAnchoredPosition({0, 150});  // the layer moves; the hole does not
    tris = Shade();
    EXPECT_EQ(Covering(tris, ToDraw({-200, 300})), 0);
    EXPECT_GT(Covering(tris, ToDraw({-100, 300})), 0);
}

TEST(HoleMesh, CircleSegmentsKeepTheEdgeWithinHalfAUnit) {
    for (float r : {5.0f, 150.0f, 1100.0f, 2200.0f}) {
        int n = hole_mesh::CircleSegments(r);
        EXPECT_LE(r * (1 / std::cos(Mathf::PI / static_cast<float>(n)) - 1), 0.5f) << r;
    }
}
// Renderers snap vertices, so two wedges that meet along a ray must meet at
// the very same points, or a seam of double shade (or a crack) shows there:
// every edge inside the shade belongs to two triangles, end for end.
TEST(HoleMesh, CircleShadeIsWatertight) {
    const Rect layer{-540, -960, 1080, 1920};
    struct Case {
        const char* name;
        Vector2 center;
        float radius;
    } cases[] = {
        {"inside", {-150.5f, 300}, 220},
        {"on whole numbers", {0, 0}, 300},
        {"across an edge", {480.25f, -100}, 200},
        {"centre outside", {700, 33}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VertexHelper vh;
        hole_mesh::AddShade(vh, layer, {HoleShape::Circle, c.center, 0, 0, c.radius}, {}, Color::black());
        int n = hole_mesh::CircleSegments(c.radius);
        float outer = c.radius / std::cos(Mathf::PI / static_cast<float>(n));
        auto onBorder = [&](Vector2 a, Vector2 b) {
            return (a.x == b.x && (a.x == layer.xMin() || a.x == layer.xMax())) ||
                   (a.y == b.y && (a.y == layer.yMin() || a.y == layer.yMax()));
        };
        auto onHole = [&](Vector2 a, Vector2 b) {
            float da = (a - c.center).magnitude(), db = (b - c.center).magnitude();
            return da <= outer + 1e-2f && db <= outer + 1e-2f && ((a + b) * 0.5f - c.center).magnitude() >= c.radius - 1e-2f;
        };
        std::map<std::pair<std::pair<float, float>, std::pair<float, float>>, int> edges;
        const auto& v = vh.vertices();
        const auto& idx = vh.indices();
        for (std::size_t t = 0; t + 2 < idx.size(); t += 3)
            for (int e = 0; e < 3; ++e) {
                Vector3 a = v[idx[t + e]].position, b = v[idx[t + (e + 1) % 3]].position;
                auto pa = std::pair{a.x, a.y}, pb = std::pair{b.x, b.y};
                ++edges[pa < pb ? std::pair{pa, pb} : std::pair{pb, pa}];
            }
        int open = 0;
        for (auto& [e, count] : edges) {
            Vector2 a{e.first.first, e.first.second}, b{e.second.first, e.second.second};
            bool border = onBorder(a, b) || onHole(a, b);
            if (count == (border ? 1 : 2)) continue;
            if (open++ < 3) ADD_FAILURE() << "edge (" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y << ") in " << count;
        }
        EXPECT_EQ(open, 0);
    }
}
