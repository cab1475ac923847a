/*
 * Builds small canvases, renders them and checks the resulting draw commands: vertices, uv,
 * colours, clips and order. Each test adds boxes through the fixture, calls Frame() for the draw
 * list and picks commands by source path, with Find for one command or Sources for the whole
 * sequence. Boxes are placed with y up from the bottom-left of a 1080 x 1920 reference, while draw
 * commands count pixels down from the top, so many expected values have the form 1920 - y. After
 * editing a component a test calls Frame() again, since the commands reflect the state at that
 * call.
 */
#include "engine/core/Mathf.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Gradient.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/Outline.h"
#include "engine/ui/canvas/RawImage.h"
#include "engine/ui/canvas/Shadow.h"
#include "engine/ui/canvas/Text.h"
#include "UiFixture.h"

#include <cmath>
#include "support/NearExpect.h"

using namespace engine;

namespace {

class DrawListTest : public spider::testing::UiFixture {
protected:
    // Returns the first command matching both source and kind. The pointer goes into the list's
    // own vector, so it is good only while that vector stays unchanged. A missing command is
    // recorded as a failure without ending the test, and comes back as null.
    const DrawCommand* Find(const DrawList& list, const std::string& source,
                            DrawCommand::Kind kind = DrawCommand::Kind::Mesh) {
        for (auto& c : list.commands)
            if (c.source == source && c.kind == kind) return &c;
        ADD_FAILURE() << "no command for " << source;
        return nullptr;
    }
    // Flattens the list to strings so that one comparison checks both presence and order. A pop is
    // expected as plain "pop", which holds as long as the command's source is empty.
    std::vector<std::string> Sources(const DrawList& list) {
        std::vector<std::string> out;
        for (auto& c : list.commands) {
            std::string kind = c.kind == DrawCommand::Kind::PushClip  ? "push:"
                               : c.kind == DrawCommand::Kind::PopClip ? "pop"
                                                                      : "";
            out.push_back(kind + c.source);
        }
        return out;
    }
    // The size is all these tests need, since uv regions and native sizes derive from it; no
    // pixels are filled in.
    static TexturePtr Tex(int w, int h) {
        auto t = std::make_shared<Texture>();
        t->width = w;
        t->height = h;
        return t;
    }
};

// Bounds of a mesh command in draw-list pixels.
Rect Bounds(const DrawCommand& c) {
    // The limits start inside out so that the first vertex replaces all four. A command without
    // vertices keeps them inverted and cannot match a real rectangle.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& v : c.vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Sums half the absolute cross product of two edges per triangle; (0, 0), (0, 10), (10, 10) gives
// 50. The absolute value keeps opposite windings from cancelling, so doubled geometry shows as too
// large a total and a gap as too small a one.
float Area(const DrawCommand& c) {
    float a = 0;
    for (std::size_t i = 0; i + 2 < c.indices.size(); i += 3) {
        Vector2 p = c.vertices[c.indices[i]].position, q = c.vertices[c.indices[i + 1]].position,
                r = c.vertices[c.indices[i + 2]].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

// Fixes the tolerance at a hundredth of a pixel, enough to absorb float rounding in the scale and
// the y flip.
void ExpectRect(Rect a, Rect b, const std::string& what) { spider::testing::ExpectRect(a, b, what, 1e-2f); }

}  // namespace

TEST_F(DrawListTest, ImageQuadInTopLeftPixelsWithTheSpriteRegion) {
    Screen::SetSize(540, 960);
    auto* canvas = MakeCanvas("c");
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "atlas_card";
    sprite->texture = Tex(200, 100);
    sprite->rect = {100, 0, 100, 50};  // the lower right quarter of the atlas
    auto* img = ImageBox(canvas, "card", {100, 200, 300, 400});
    img->SetSprite(sprite);
    img->SetColor({1, 0.5f, 0, 1});
    const DrawList& list = Frame();
    // The list is sized in screen pixels, not in reference units.
    EXPECT_EQ(list.width, 540);
    EXPECT_EQ(list.height, 960);
    const DrawCommand* c = Find(list, "c/card");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->texture, sprite->texture);
    ASSERT_EQ(c->vertices.size(), 4u);
    // Reference (100, 200)..(400, 600) at half scale is (50, 100)..(200, 300); y flips.
    ExpectRect(Bounds(*c), {50, 960 - 300, 150, 200}, "quad");
    EXPECT_EQ(c->vertices[0].position, (Vector2{50, 860}));  // bottom-left first
    EXPECT_EQ(c->vertices[0].uv, (Vector2{0.5f, 1.0f}));     // texture rows run top-down
    // Vertex 2 is the top-right corner: u = (100 + 100) / 200 = 1 and v = 1 - 50 / 100 = 0.5.
    // Vertex 0 has u = 100 / 200 = 0.5 and v = 1 - 0 / 100 = 1.
    EXPECT_EQ(c->vertices[2].uv, (Vector2{1.0f, 0.5f}));
    EXPECT_EQ(c->vertices[0].color, (Color{1, 0.5f, 0, 1}));
}

TEST_F(DrawListTest, SlicedTiledAndFilledMeshes) {
    auto* canvas = MakeCanvas("c");
    auto frame = Sprite::OfSize("frame", 60, 60);
    frame->border[0] = frame->border[1] = frame->border[2] = frame->border[3] = 20;
    auto* sliced = ImageBox(canvas, "sliced", {0, 0, 300, 100});
    sliced->SetSprite(frame);
    sliced->SetType(Image::Type::Sliced);
    auto* tiled = ImageBox(canvas, "tiled", {0, 200, 250, 100});
    tiled->SetSprite(Sprite::OfSize("tile", 100, 100));
    tiled->SetType(Image::Type::Tiled);
    const DrawList& list = Frame();
    const DrawCommand* s = Find(list, "c/sliced");
    ASSERT_NE(s, nullptr);
    // Borders on all four sides cut the image into 3 x 3 patches. Neighbours share no vertices, so
    // each patch brings four of its own; the area check then shows that together they still cover
    // the whole box.
    EXPECT_EQ(s->vertices.size(), 9u * 4);
    EXPECT_NEAR(Area(*s), 300 * 100, 1e-1f);
    // The bottom-left corner piece keeps the border size.
    ExpectRect(Bounds({DrawCommand{DrawCommand::Kind::Mesh, nullptr, {s->vertices.begin(), s->vertices.begin() + 4}}}),
               {0, 1920 - 20, 20, 20}, "corner");
    // Dropping the centre leaves the eight border patches.
    sliced->SetFillCenter(false);
    EXPECT_EQ(Find(Frame(), "c/sliced")->vertices.size(), 8u * 4);

    const DrawCommand* t = Find(Frame(), "c/tiled");
    ASSERT_EQ(t->vertices.size(), 3u * 4);  // two whole tiles and a half one
    // The third quad starts at vertex 8, and its third vertex is the top-right corner. The last
    // tile is cut at 50 of its 100 units, so its u ends at 50 / 100 = 0.5 instead of the texture
    // being squeezed.
    EXPECT_NEAR(t->vertices[8 + 2].uv.x, 0.5f, 1e-4f);

    // The origin number depends on the method: 1 is the right edge for a horizontal fill, 0 the
    // bottom for a vertical one, 2 the top for a full radial one. A quarter from the right of 400
    // keeps x 300..400; a clockwise quarter from the top keeps the upper right quadrant.
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        Rect expect;  // bounds in draw pixels; the image spans (0, 1520)..(400, 1920)
    } cases[] = {
        {"horizontal from the right", Image::FillMethod::Horizontal, 1, 0.25f, {300, 1520, 100, 400}},
        {"vertical from the bottom", Image::FillMethod::Vertical, 0, 0.5f, {0, 1720, 400, 200}},
        {"radial quarter from the top, clockwise", Image::FillMethod::Radial360, 2, 0.25f, {200, 1520, 200, 200}},
    };
    for (auto& c : cases) {
        auto* fill = ImageBox(canvas, c.name, {0, 0, 400, 400});
        fill->SetSprite(Sprite::OfSize("bar", 10, 10));
        fill->SetType(Image::Type::Filled);
        fill->SetFillMethod(c.method);
        fill->SetFillOrigin(c.origin);
        fill->SetFillAmount(c.amount);
        const DrawCommand* f = Find(Frame(), std::string("c/") + c.name);
        ASSERT_NE(f, nullptr);
        ExpectRect(Bounds(*f), c.expect, c.name);
        // A quarter turn about the centre of a square covers exactly a quarter of it, so the
        // radial case obeys the same formula as the straight ones: 160000 x 0.25 = 40000.
        EXPECT_NEAR(Area(*f), 400 * 400 * c.amount, 1.0f) << c.name;
        fill->gameObject()->SetActive(false);
    }
    // Without a sprite the colour still fills.
    auto* bare = ImageBox(canvas, "bare_bar", {0, 0, 400, 400});
    bare->SetType(Image::Type::Filled);
    bare->SetFillMethod(Image::FillMethod::Horizontal);
    // The origin is left at its default, the left edge, so half of 400 gives x 0..200.
    bare->SetFillAmount(0.5f);
    ExpectRect(Bounds(*Find(Frame(), "c/bare_bar")), {0, 1520, 200, 400}, "bare fill");
    bare->gameObject()->SetActive(false);
    // 60% anticlockwise from the bottom: 216 degrees, past two corners (a fan
    // of three triangles), ending on the top edge at 126 degrees.
    auto* radial = ImageBox(canvas, "radial", {0, 0, 400, 400});
    radial->SetSprite(Sprite::OfSize("dial", 10, 10));
    radial->SetType(Image::Type::Filled);
    // Method and origin are not set here: the expected values rely on the defaults being a full
    // radial fill that starts at the bottom.
    radial->SetFillAmount(0.6f);
    radial->SetFillClockwise(false);
    const DrawCommand* r = Find(Frame(), "c/radial");
    // Measured from the positive x axis, the sweep runs from -90 to 126 degrees. It passes the
    // corners at -45 and 45 and stops short of the one at 135, which gives the triangles -90..-45,
    // -45..45 and 45..126.
    EXPECT_EQ(r->indices.size(), 3u * 3);
    const Vector2 end = r->vertices.back().position;
    // The end of the sweep is the last vertex added. Its ray leaves the centre (200, 200) and
    // meets the top edge 200 units up, so x = 200 + 200 x cot(126), about 54.7.
    EXPECT_NEAR(end.x, 200 + 200 * std::cos(126 * Mathf::Deg2Rad) / std::sin(126 * Mathf::Deg2Rad), 1e-2f);
    EXPECT_NEAR(end.y, 1520, 1e-2f);
}

TEST_F(DrawListTest, PreserveAspectNativeSizeRotationAndRawImage) {
    auto* canvas = MakeCanvas("c");
    auto* img = ImageBox(canvas, "logo", {100, 100, 100, 100});
    img->SetSprite(Sprite::OfSize("logo", 200, 100));
    img->SetPreserveAspect(true);
    img->rectTransform()->SetPivot({0.5f, 0.5f});
    // With the pivot in the centre, position (150, 150) keeps the box on (100, 100)..(200, 200).
    // The 2:1 sprite fits into it as 100 x 50, centred on y 125..175, so its top edge is at 1920 -
    // 175.
    img->rectTransform()->SetAnchoredPosition({150, 150});
    ExpectRect(Bounds(*Find(Frame(), "c/logo")), {100, 1920 - 175, 100, 50}, "fitted");
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->sizeDelta(), (Vector2{200, 100}));
    img->SetPreserveAspect(false);
    img->transform()->SetLocalEulerAngles({0, 0, 90});
    img->transform()->SetLocalScale({0.5f, 1, 1});
    // 100 x 100 after the scale, turned a quarter about its centre (150, 150).
    const DrawCommand* c = Find(Frame(), "c/logo");
    ExpectRect(Bounds(*c), {100, 1920 - 200, 100, 100}, "turned");
    // A positive z turn is anticlockwise: the corner's offset (-50, -50) from the centre becomes
    // (50, -50), so x = 150 + 50.
    EXPECT_NEAR(c->vertices[0].position.x, 200, 1e-3f);  // bottom-left went to the right

    auto* raw = Box(canvas, "photo", {0, 0, 10, 10})->AddComponent<RawImage>();
    raw->SetTexture(Tex(64, 32));
    raw->SetUvRect({0.5f, 0, 0.5f, 0.5f});
    raw->SetNativeSize();
    // The native size counts just the part of the texture that the uv rectangle selects: 64 x 0.5
    // by 32 x 0.5.
    EXPECT_EQ(raw->rectTransform()->sizeDelta(), (Vector2{32, 16}));
    const DrawCommand* p = Find(Frame(), "c/photo");
    EXPECT_EQ(p->vertices[0].uv, (Vector2{0.5f, 1.0f}));
    EXPECT_EQ(p->vertices[2].uv, (Vector2{1.0f, 0.5f}));
}

TEST_F(DrawListTest, CanvasOrderGroupsAlphaAndMaskClips) {
    auto* top = MakeCanvas("top", 5);
    auto* bottom = MakeCanvas("bottom", -5);
    ImageBox(top, "t", {0, 0, 10, 10});
    auto* panel = ImageBox(bottom, "panel", {0, 0, 500, 500})->gameObject();
    auto* mask = panel->AddComponent<Mask>();
    ImageBox(panel, "inside", {0, 0, 10, 10});
    auto* badge = Box(panel, "badge", {0, 0, 10, 10});
    badge->AddComponent<Image>();
    // An overriding canvas leaves its parent's drawing run. With order 9 the badge comes after
    // "top" at 5, and it also falls outside the push and pop of the panel's mask, although it is
    // still a child of the panel.
    badge->AddComponent<Canvas>()->SetOverrideSorting(true);
    badge->GetComponent<Canvas>()->SetSortingOrder(9);
    ImageBox(bottom, "after", {0, 0, 10, 10});
    const DrawList& list = Frame();
    EXPECT_EQ(Sources(list), (std::vector<std::string>{"bottom/panel", "push:bottom/panel", "bottom/panel/inside",
                                                       "pop", "bottom/after", "top/t", "bottom/panel/badge"}));
    const DrawCommand& clip = list.commands[1];
    ExpectRect(clip.clip, {0, 1920 - 500, 500, 500}, "mask clip in draw pixels");

    // Hiding the mask's graphic removes the panel's mesh but not its clip, so the push becomes the
    // first command.
    mask->SetShowMaskGraphic(false);
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    auto* inner = panel->transform()->Find("inside")->gameObject()->AddComponent<CanvasGroup>();
    inner->SetAlpha(0.5f);
    const DrawList& faded = Frame();
    EXPECT_EQ(Sources(faded)[0], "push:bottom/panel");
    // Nested groups multiply: 0.5 x 0.5 = 0.25. The badge has only the panel's group above it and
    // stays at 0.5.
    EXPECT_FLOAT_EQ(Find(faded, "bottom/panel/inside")->vertices[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(Find(faded, "bottom/panel/badge")->vertices[0].color.a, 0.5f);  // groups reach into nested canvases
    group->SetAlpha(0);
    // At alpha 0 the graphics under the group give no commands, the nested badge included. The
    // mask still emits its push and pop, which keeps the pair balanced around nothing.
    EXPECT_EQ(Sources(Frame()), (std::vector<std::string>{"push:bottom/panel", "pop", "bottom/after", "top/t"}));
    bottom->transform()->Find("after")->GetComponent<Image>()->SetColor(Color::clear());  // invisible: not drawn
    EXPECT_EQ(Sources(Frame()), (std::vector<std::string>{"push:bottom/panel", "pop", "top/t"}));
}

TEST_F(DrawListTest, MeshEffectsAddShadowedCopiesAndShade) {
    auto* canvas = MakeCanvas("c");
    auto* img = ImageBox(canvas, "label_bg", {0, 0, 100, 100});
    auto* shadow = img->gameObject()->AddComponent<Shadow>();
    // The distance uses canvas axes with y up, so -4 moves the copy down the screen: the corner
    // (0, 1920) becomes (4, 1924).
    shadow->SetEffectDistance({4, -4});
    const DrawCommand* c = Find(Frame(), "c/label_bg");
    ASSERT_EQ(c->vertices.size(), 8u);
    EXPECT_EQ(c->vertices[0].position, (Vector2{4, 1924}));  // the copy first, offset down-right
    EXPECT_EQ(c->vertices[0].color, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(c->vertices[4].color, Color::white());
    // A disabled effect must add nothing. The outline alone makes four copies plus the original,
    // five quads; a live shadow would raise that number.
    shadow->SetEnabled(false);
    img->gameObject()->AddComponent<Outline>();
    EXPECT_EQ(Find(Frame(), "c/label_bg")->vertices.size(), 5u * 4);
    // Effects run in the order they were added, so the gradient shades the outline copies as well.
    // Those reach slightly past the original quad, which puts the original's corner just above the
    // lowest point and makes its blue nearly, not exactly, 1.
    auto* gradient = img->gameObject()->AddComponent<Gradient>();
    gradient->SetTopColor(Color::red());
    gradient->SetBottomColor(Color::blue());
    const DrawCommand* g = Find(Frame(), "c/label_bg");
    const DrawVertex& original = g->vertices[16];  // the original quad, after four outline copies
    EXPECT_NEAR(original.color.b, 1, 1e-2f);       // bottom-left of the original is near the bottom
}

TEST_F(DrawListTest, CameraCanvasDrawsThroughItsCamera) {
    Screen::SetSize(540, 960);
    auto* cam = GameObject::Create("UI Camera")->AddComponent<Camera>();
    cam->transform()->SetPosition({1, 0, -10});  // one world unit right: everything shifts left
    auto* canvas = MakeCanvas("main_canvas");
    canvas->GetComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->GetComponent<Canvas>()->SetWorldCamera(cam);
    ImageBox(canvas, "card", {0, 0, 100, 100});
    // A step before the measured frame lets the canvas take up its camera. At half scale the
    // 100-unit card must come out 50 pixels wide, with the camera's offset cancelled.
    Step();
    cam->transform()->SetPosition({1, 0, -10});
    const DrawCommand* c = Find(Frame(), "main_canvas/card");
    // The canvas follows its camera, so the card stays in the bottom-left corner.
    ExpectRect(Bounds(*c), {0, 960 - 50, 50, 50}, "card through the camera");
}

TEST_F(DrawListTest, MaterialsPickBlendGreyAndTextureUse) {
    auto* canvas = MakeCanvas("c");
    // The test works on its own copy of the sprite and gives it a texture; without one, the
    // textured column could not show whether it was the shader that dropped it.
    auto sprite = std::make_shared<Sprite>(*Sprite::OfSize("icon", 10, 10));
    sprite->texture = Tex(10, 10);
    struct Case {
        const char* shader;
        BlendMode blend;
        bool grey, textured;
    } cases[] = {
        {"UI/Default", BlendMode::Alpha, false, true},
        {"UI/Gray", BlendMode::Alpha, true, true},
        {"Particles/Additive", BlendMode::Additive, false, true},
        {"Basic Color", BlendMode::Alpha, false, false},
    };
    for (auto& c : cases) {
        // The shader name doubles as the object name, slash included, so the command's source
        // reads "c/UI/Default". The loop relies on this to look each command up.
        auto* img = ImageBox(canvas, c.shader, {0, 0, 10, 10});
        img->SetSprite(sprite);
        img->SetMaterial(std::make_shared<Material>(std::string(c.shader) + ".mat", c.shader));
        const DrawCommand* cmd = Find(Frame(), std::string("c/") + c.shader);
        ASSERT_NE(cmd, nullptr);
        EXPECT_EQ(cmd->blend, c.blend) << c.shader;
        EXPECT_EQ(cmd->grayscale, c.grey) << c.shader;
        EXPECT_EQ(cmd->texture != nullptr, c.textured) << c.shader;
        img->gameObject()->SetActive(false);
    }
}

// A card: a back and a face mounted back to back (the face turned 180
// degrees about y), every graphic with a material that culls back faces.
// Only the side turned to the viewer is drawn, and it is never mirrored.
TEST_F(DrawListTest, BackFacesAreCulledThroughTheWholeParentChain) {
    auto* canvas = MakeCanvas("c");
    // One material is shared by both sides and the text, so a single switch later changes all
    // three.
    auto cull = std::make_shared<Material>("card.mat", "UI/Default");
    cull->SetCullBackFaces(true);
    // Holder and card have no size and no graphic; they only carry turns, which proves that facing
    // comes from the combined transform and not from an image's own rotation.
    GameObject* holder = Box(canvas, "holder", {500, 900, 0, 0});
    GameObject* card = Box(holder, "card", {0, 0, 0, 0});
    auto side = [&](const char* name) {
        Image* img = ImageBox(card, name, {-50, -70, 100, 140});
        img->SetMaterial(cull);
        return img;
    };
    side("back");
    Image* face = side("face");
    face->transform()->SetLocalEulerAngles({0, 180, 0});
    // The text has no turn of its own. It inherits the face's 180 degrees and has to vanish and
    // appear together with it.
    auto* rank = Box(face->gameObject(), "rank", {0, 0, 100, 140})->AddComponent<Text>();
    rank->SetText("A");
    rank->SetMaterial(cull);

    // The back shows while the combined turn leaves its normal towards the viewer. For turns about
    // y that is a positive cosine: 89 shows the back, 91 the face, and 540 acts like 180. With 30
    // about x and 100 about y the sign is that of cos 30 x cos 100, which is negative, so the face
    // shows.
    struct Case {
        Vector3 holderTurn, cardTurn;
        const char* shows;  // "back" or "face"
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, "back"},
        {{0, 0, 0}, {0, 89, 0}, "back"},
        {{0, 0, 0}, {0, 91, 0}, "face"},
        {{0, 0, 0}, {0, 180, 0}, "face"},
        {{0, 0, 0}, {0, 540, 0}, "face"},
        {{0, 0, 0}, {0, -91, 0}, "face"},
        {{0, 60, 0}, {0, 40, 0}, "face"},     // 100 in all
        {{0, 120, 0}, {0, -60, 0}, "back"},   // 60 in all
        {{0, 0, 90}, {0, 0, 0}, "back"},      // a turn in the screen plane shows the same side
        {{0, 0, 90}, {0, 180, 0}, "face"},
        {{180, 0, 0}, {0, 0, 0}, "face"},     // tipped over about x: the face, upside down
        {{30, 0, 0}, {0, 100, 0}, "face"},
    };
    for (const Case& c : cases) {
        // Both turns are set in each round, so no case inherits a turn from the one before.
        holder->transform()->SetLocalEulerAngles(c.holderTurn);
        card->transform()->SetLocalEulerAngles(c.cardTurn);
        const std::string what = std::to_string(int(c.holderTurn.x)) + "/" + std::to_string(int(c.holderTurn.y)) +
                                 "/" + std::to_string(int(c.holderTurn.z)) + " then " +
                                 std::to_string(int(c.cardTurn.y));
        std::vector<std::string> drawn;
        for (const DrawCommand& cmd : Frame().commands) {
            drawn.push_back(cmd.source);
            // Other kinds of command count as drawn but skip the winding check.
            if (cmd.kind != DrawCommand::Kind::Mesh) continue;
            // Bottom-left, top-left, top-right: clockwise on a y-down screen unless mirrored.
            const Vector2 a = cmd.vertices[0].position, b = cmd.vertices[1].position, d = cmd.vertices[2].position;
            // For an unturned side, a to b is (0, -140) and a to d is (100, -140), so the cross
            // product is 0 x -140 - (-140 x 100) = 14000. A mirrored quad would swap left and
            // right and make it negative.
            EXPECT_GT((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x), 0) << what << ": mirrored";
        }
        const bool faceShows = std::string(c.shows) == "face";
        const std::vector<std::string> expected =
            faceShows ? std::vector<std::string>{"c/holder/card/face", "c/holder/card/face/rank"}
                      : std::vector<std::string>{"c/holder/card/back"};
        EXPECT_EQ(drawn, expected) << what;
    }

    // Without the switch both sides draw, whichever way the card is turned.
    cull->SetCullBackFaces(false);
    card->transform()->SetLocalEulerAngles({0, 180, 0});
    holder->transform()->SetLocalEulerAngles({0, 0, 0});
    // The order is that of the hierarchy, not of depth: the back comes first even when the card is
    // turned away.
    EXPECT_EQ(Sources(Frame()),
              (std::vector<std::string>{"c/holder/card/back", "c/holder/card/face", "c/holder/card/face/rank"}));
}
