// The renderer's fast paths (rectangle copies, pre-scaled copies, opaque
// copies, fills, rotated copies) must draw the picture the plain triangle
// path drew. The reference is that path's frame of this scene, kept as a PNG;
// the frame of today's renderer may differ only at edges within a pixel.
#include "engine/assets/Material.h"
#include "engine/core/Log.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/PngFile.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TtfFontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectMask2D.h"
#include "engine/ui/canvas/UiRenderService.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

using namespace engine;

namespace {

constexpr int kWidth = 360, kHeight = 640;  // a third of the reference canvas
const std::string kReference = SPIDER_SOURCE_DIR "/tests/engine/render/fixtures/fast_path_scene.png";

struct Rgba8 {
    std::uint8_t r, g, b, a;
};

TexturePtr Picture(const std::string& name, int w, int h, const std::function<Rgba8(float, float)>& at) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = w;
    t->height = h;
    t->rgba.reserve(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba8 p = at(float(x) + 0.5f, float(y) + 0.5f);
            t->rgba.insert(t->rgba.end(), {p.r, p.g, p.b, p.a});
        }
    return t;
}

std::uint8_t Byte(float v) { return std::uint8_t(std::clamp(v, 0.0f, 255.0f)); }

// Coverage of a rounded rectangle inset by `inset` pixels, with a soft edge.
float RoundedCoverage(float x, float y, float w, float h, float radius, float inset, float soft = 1.0f) {
    const float cx = std::clamp(x, inset + radius, w - inset - radius);
    const float cy = std::clamp(y, inset + radius, h - inset - radius);
    const float d = std::hypot(x - cx, y - cy) - radius;
    return std::clamp(0.5f - d / soft, 0.0f, 1.0f);
}

// A card face: white body, thin border, a red disc and a dark bar.
TexturePtr CardPicture() {
    return Picture("card", 102, 145, [](float x, float y) {
        const float body = RoundedCoverage(x, y, 102, 145, 10, 0);
        const float inner = RoundedCoverage(x, y, 102, 145, 8, 2);
        Rgba8 p{Byte(60 + 195 * inner), Byte(60 + 195 * inner), Byte(70 + 185 * inner), Byte(255 * body)};
        if (std::hypot(x - 51, y - 80) < 22) p = {210, 30, 40, p.a};
        if (x > 10 && x < 20 && y > 10 && y < 42) p = {20, 20, 30, p.a};
        return p;
    });
}

TexturePtr BackPicture() {
    return Picture("back", 102, 145, [](float x, float y) {
        const float body = RoundedCoverage(x, y, 102, 145, 10, 0);
        const bool stripe = int(std::floor((x + y) / 12)) % 2 == 0;
        return Rgba8{30, Byte(stripe ? 60 : 90), Byte(stripe ? 150 : 190), Byte(255 * body)};
    });
}

TexturePtr ShadowPicture() {
    return Picture("shadow", 117, 165, [](float x, float y) {
        const float c = RoundedCoverage(x, y, 117, 165, 14, 8, 12);
        return Rgba8{0, 0, 0, Byte(150 * c)};
    });
}

TexturePtr PanelPicture() {
    return Picture("panel", 64, 64, [](float x, float y) {
        const float outer = RoundedCoverage(x, y, 64, 64, 16, 0);
        const float inner = RoundedCoverage(x, y, 64, 64, 12, 5);
        return Rgba8{Byte(120 + 120 * inner), Byte(80 + 140 * inner), Byte(40 + 160 * inner),
                     Byte(255 * outer * (1 - 0.2f * inner))};
    });
}

TexturePtr TilePicture() {
    return Picture("tile", 32, 32, [](float x, float y) {
        const bool dark = (int(x) / 16 + int(y) / 16) % 2 == 0;
        return dark ? Rgba8{90, 50, 30, 255} : Rgba8{200, 170, 110, 255};
    });
}

TexturePtr BackgroundPicture() {
    return Picture("background", 540, 960, [](float x, float y) {
        const float d = std::hypot(x - 270, y - 480) / 550;
        const bool ring = std::abs(std::hypot(x - 270, y - 300) - 120) < 6;
        if (ring) return Rgba8{230, 200, 90, 255};
        return Rgba8{Byte(20 + 30 * d), Byte(110 - 60 * d), Byte(60 - 20 * d), 255};
    });
}

TexturePtr WhitePicture() {
    return Picture("white", 4, 4, [](float, float) { return Rgba8{255, 255, 255, 255}; });
}

SpritePtr SpriteOf(TexturePtr t, float border = 0) {
    auto s = Sprite::Create(t->name, t);
    for (float& b : s->border) b = border;
    return s;
}

// The scene: the kinds of quads a table draws, upright, moved by fractions
// of a pixel, turned, mirrored, sliced, tiled, clipped, opaque and flat.
class PictureScene {
public:
    PictureScene() {
        Screen::SetSize(kWidth, kHeight);
        UiSystem::Of(world_).SetFontLibrary(&fonts_);
        canvas_ = world_.CreateGameObject("canvas", true);
        canvas_->AddComponent<Canvas>();
        canvas_->AddComponent<CanvasScaler>();
        Build();
        world_.Step(1.0 / 120.0);
    }

    // The frame after a few frames drawn the same (sizes settle).
    Texture Draw() {
        auto target = OffscreenTarget::Create(kWidth, kHeight);
        EXPECT_TRUE(target) << target.error().message;
        if (!target) return {};
        SdlRenderer renderer(target.value()->renderer(), fonts_);
        DrawList list;
        for (int i = 0; i < 3; ++i) {
            UiRenderService::Of(world_).Build(list);
            renderer.Render(list);
        }
        return renderer.ReadPixels();
    }

private:
    GameObject* Node(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
        auto* go = world_.CreateGameObject(name, true);
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->rectTransform();
        if (parent == canvas_) rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return go;
    }
    Image* ImageNode(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, SpritePtr sprite,
                     Image::Type type = Image::Type::Simple) {
        auto* image = Node(parent, name, at, size)->AddComponent<Image>();
        image->SetSprite(std::move(sprite));
        image->SetType(type);
        return image;
    }
    GameObject* Card(GameObject* parent, const std::string& name, Vector2 at, bool faceUp = true) {
        GameObject* card = Node(parent, name, at, {102, 145});
        ImageNode(card, "shadow", {0, -6}, {117, 165}, shadow_, Image::Type::Sliced);
        ImageNode(card, "face", {0, 0}, {102, 145}, faceUp ? card_ : back_);
        return card;
    }
    Image* Face(GameObject* card) { return card->transform()->Find("face")->gameObject()->GetComponent<Image>(); }

    void Build() {
        auto* bg = Node(canvas_, "background", {540, 960}, {1080, 1920})->AddComponent<Image>();
        bg->SetSprite(SpriteOf(BackgroundPicture()));
        auto white = SpriteOf(WhitePicture(), 1);
        ImageNode(canvas_, "shade", {540, 1810}, {1080, 220}, white)->SetColor(Color(0.06f, 0.08f, 0.1f, 0.5f));
        ImageNode(canvas_, "panel", {540, 1350}, {700, 420}, SpriteOf(PanelPicture(), 20), Image::Type::Sliced);
        Card(canvas_, "card_a", {330, 1350});
        Card(canvas_, "card_b", {470.4f, 1352.7f});
        Card(canvas_, "card_c", {610, 1350}, false);
        for (int i = 0; i < 5; ++i)
            Card(canvas_, "column_" + std::to_string(i), {150, 1000 - 56.0f * float(i)}, i >= 2);
        const float turns[] = {12, 90, 180, -30};
        const Vector2 turnedAt[] = {{600, 800}, {820, 800}, {950, 1050}, {420, 520}};
        for (int i = 0; i < 4; ++i)
            Card(canvas_, "turned_" + std::to_string(i), turnedAt[i])
                ->transform()
                ->SetLocalEulerAngles({0, 0, turns[i]});
        Card(canvas_, "mirrored", {760, 500})->transform()->SetLocalScale({-1, 1, 1});
        Card(canvas_, "upside_down", {900, 500}, false)->transform()->SetLocalScale({1, -1, 1});
        Card(canvas_, "large", {620, 1040})->transform()->SetLocalScale({1.3f, 1.3f, 1});
        ImageNode(canvas_, "tiled", {540, 250}, {320, 200}, SpriteOf(TilePicture()), Image::Type::Tiled);
        ImageNode(canvas_, "flat", {900, 250}, {120, 120}, nullptr)->SetColor(Color(0.2f, 0.4f, 0.8f, 1));
        ImageNode(canvas_, "flat_half", {960, 300}, {120, 120}, nullptr)->SetColor(Color(0.8f, 0.2f, 0.2f, 0.5f));
        ImageNode(canvas_, "tinted", {250, 1650}, {240, 100}, white)->SetColor(Color(1, 0.8f, 0.2f, 1));
        // Tinted, fading, grey and glowing pictures, and an opaque one turned.
        Face(Card(canvas_, "dimmed", {980, 1500}))->SetColor(Color(0.6f, 0.65f, 0.7f, 1));
        Face(Card(canvas_, "fading", {850, 1560}))->SetColor(Color(1, 1, 1, 0.5f));
        Face(Card(canvas_, "grey", {980, 1300}))->SetMaterial(std::make_shared<Material>("grey.mat", "UI/Gray"));
        Image* glow = ImageNode(canvas_, "glow", {800, 1100}, {150, 150}, SpriteOf(PanelPicture(), 20));
        glow->SetMaterial(std::make_shared<Material>("glow.mat", "UI/Additive"));
        glow->SetColor(Color(1, 0.8f, 0.5f, 0.6f));
        ImageNode(canvas_, "faded_tile", {960, 720}, {96, 64}, SpriteOf(TilePicture()))->SetColor(Color(1, 1, 1, 0.6f));
        ImageNode(canvas_, "turned_tile", {300, 720}, {96, 64}, SpriteOf(TilePicture()))
            ->transform()
            ->SetLocalEulerAngles({0, 0, 20});
        GameObject* clip = Node(canvas_, "clip", {200, 250}, {160, 160});
        clip->AddComponent<RectMask2D>();
        Card(clip, "clipped", {60, -60});
    }

    World world_;
    TtfFontLibrary fonts_;
    GameObject* canvas_ = nullptr;
    SpritePtr card_ = SpriteOf(CardPicture());
    SpritePtr back_ = SpriteOf(BackPicture());
    SpritePtr shadow_ = SpriteOf(ShadowPicture(), 30);
};

int Channel(const Texture& t, int x, int y, int c) {
    return t.rgba[(std::size_t(y) * std::size_t(t.width) + std::size_t(x)) * 4 + std::size_t(c)];
}

// The largest channel difference between pixel (x, y) of a and (bx, by) of b.
int Difference(const Texture& a, int x, int y, const Texture& b, int bx, int by) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(Channel(a, x, y, c) - Channel(b, bx, by, c)));
    return d;
}

// Whether no pixel within two of this one differs from it by more than the tolerance.
bool Flat(const Texture& t, int x, int y, int tolerance) {
    for (int ny = std::max(0, y - 2); ny <= std::min(t.height - 1, y + 2); ++ny)
        for (int nx = std::max(0, x - 2); nx <= std::min(t.width - 1, x + 2); ++nx)
            if (Difference(t, x, y, t, nx, ny) > tolerance) return false;
    return true;
}

// Whether the pixel's colour is found within two pixels of the same place in
// the other picture: an edge moved by a pixel or so (a turned picture lands
// within one or two pixels of where triangles put it) is.
bool FoundNearby(const Texture& t, const Texture& other, int x, int y, int tolerance) {
    for (int ny = std::max(0, y - 2); ny <= std::min(other.height - 1, y + 2); ++ny)
        for (int nx = std::max(0, x - 2); nx <= std::min(other.width - 1, x + 2); ++nx)
            if (Difference(t, x, y, other, nx, ny) <= tolerance) return true;
    return false;
}

struct Comparison {
    int edgePixels = 0;     // in the reference
    int different = 0;      // pixels beyond the tolerance from the reference's
    int flatDifferent = 0;  // of which away from edges
    int lost = 0;           // reference colours found nowhere near in the frame
    std::string first;
    Texture marks;  // the frame, dimmed, with red where lost and yellow where changed

    void Note(const char* what, int x, int y, std::array<std::uint8_t, 3> mark) {
        std::uint8_t* p = marks.rgba.data() + (std::size_t(y) * std::size_t(marks.width) + std::size_t(x)) * 4;
        std::copy(mark.begin(), mark.end(), p);
        if (first.empty()) first = std::string(what) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
};

// Away from edges the frames agree within a small tolerance. Near edges they
// may differ: edges move by a fraction of a pixel, turned pictures by a
// pixel or so, and pictures drawn smaller are averaged, so a line thinner
// than a pixel comes out lighter; but every colour of the reference is still
// found near its place (a missing, misplaced or mirrored detail is not).
Comparison Compare(const Texture& reference, const Texture& frame) {
    constexpr int kTolerance = 12, kNearbyTolerance = 72;
    Comparison r;
    r.marks = frame;
    for (std::size_t i = 0; i < r.marks.rgba.size(); ++i)
        if (i % 4 != 3) r.marks.rgba[i] = std::uint8_t(r.marks.rgba[i] / 4);
    for (int y = 0; y < reference.height; ++y)
        for (int x = 0; x < reference.width; ++x) {
            const bool flat = Flat(reference, x, y, kTolerance) && Flat(frame, x, y, kTolerance);
            r.edgePixels += flat ? 0 : 1;
            if (!FoundNearby(reference, frame, x, y, kNearbyTolerance)) {
                ++r.lost;
                r.Note("a lost colour", x, y, {255, 0, 0});
            }
            if (Difference(reference, x, y, frame, x, y) <= kTolerance) continue;
            ++r.different;
            if (flat) {
                ++r.flatDifferent;
                r.Note("a changed colour", x, y, {255, 255, 0});
            }
        }
    return r;
}

TEST(FastPathPictureTest, TheSceneLooksAsTheTrianglePathDrewIt) {
    LogCapture log;
    Texture frame = PictureScene().Draw();
    ASSERT_EQ(frame.width, kWidth);
    auto reference = PngFile::Load(kReference);
    const auto written = std::filesystem::temp_directory_path() / "fast_path_scene.png";
    (void)PngFile::Save(frame, written.string());  // for a look when this fails
    ASSERT_TRUE(reference) << "no reference picture " << kReference << "; this frame is in " << written;
    ASSERT_EQ(reference->width, kWidth);
    ASSERT_EQ(reference->height, kHeight);

    const Comparison c = Compare(*reference, frame);
    const auto marked = std::filesystem::temp_directory_path() / "fast_path_scene_differences.png";
    (void)PngFile::Save(c.marks, marked.string());
    EXPECT_EQ(c.lost, 0) << c.first << "; frame in " << written << ", differences in " << marked;
    EXPECT_EQ(c.flatDifferent, 0) << c.first << "; frame in " << written << ", differences in " << marked;
    EXPECT_LT(c.different, c.edgePixels / 4) << "frame in " << written;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
