// The renderer's fast paths (rectangle copies, pre-scaled copies, opaque
// copies, fills, rotated copies) must draw the picture the plain triangle
// path drew. The reference is that path's frame of this scene, kept as a PNG;
// the frame of today's renderer may differ only at edges within a pixel.
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/PngFile.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TtfFontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiRenderService.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        std::string error;
        auto target = OffscreenTarget::Create(kWidth, kHeight, &error);
        EXPECT_TRUE(target) << error;
        if (!target) return {};
        SdlRenderer renderer(target->renderer(), fonts_);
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

int Difference(const Texture& a, const Texture& b, int x, int y) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(Channel(a, x, y, c) - Channel(b, x, y, c)));
    return d;
}

// An edge pixel: its neighbours (within one pixel) differ from it markedly.
bool OnEdge(const Texture& t, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= t.width || ny >= t.height) continue;
            for (int c = 0; c < 3; ++c)
                if (std::abs(Channel(t, x, y, c) - Channel(t, nx, ny, c)) > 24) return true;
        }
    return false;
}

struct Comparison {
    int pixels = 0;
    int edgePixels = 0;      // in the reference
    int differentEdges = 0;  // edge pixels beyond the tolerance
    int differentFlat = 0;   // pixels beyond the tolerance away from any edge
    int firstFlatX = -1, firstFlatY = -1;
};

Comparison Compare(const Texture& reference, const Texture& frame, int tolerance) {
    Comparison r;
    for (int y = 0; y < reference.height; ++y)
        for (int x = 0; x < reference.width; ++x) {
            ++r.pixels;
            const bool edge = OnEdge(reference, x, y) || OnEdge(frame, x, y);
            r.edgePixels += edge ? 1 : 0;
            if (Difference(reference, frame, x, y) <= tolerance) continue;
            if (edge) {
                ++r.differentEdges;
            } else if (r.differentFlat++ == 0) {
                r.firstFlatX = x;
                r.firstFlatY = y;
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
    std::string error;
    PngFile::Save(frame, written.string(), &error);  // for a look when this fails
    ASSERT_TRUE(reference) << "no reference picture " << kReference << "; this frame is in " << written;
    ASSERT_EQ(reference->width, kWidth);
    ASSERT_EQ(reference->height, kHeight);

    const Comparison c = Compare(*reference, frame, 16);
    EXPECT_EQ(c.differentFlat, 0) << "first at (" << c.firstFlatX << ", " << c.firstFlatY << "); frame in "
                                  << written;
    // Edges may move by a fraction of a pixel, and pre-scaled pictures soften
    // their inner edges; a moved or missing picture changes far more of them.
    EXPECT_LT(c.differentEdges, c.edgePixels / 4) << "frame in " << written;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
