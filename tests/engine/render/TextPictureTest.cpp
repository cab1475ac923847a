#include "engine/platform/window/Screen.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TtfFontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/UiRenderService.h"
#include "engine/ui/UiSystem.h"
#include "support/WorldFixture.h"

#include <cmath>
#include <functional>

using namespace engine;

namespace {

constexpr int kWidth = 270, kHeight = 480;
constexpr int kLeft = 20, kPivotRow = kHeight - 200;  // the label's pivot (its bottom-left) on screen

// A real-font label drawn by the SDL back-end offscreen, white on black.
class TextPictureTest : public spider::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Screen::SetSize(kWidth, kHeight);
        auto created = OffscreenTarget::Create(kWidth, kHeight);
        ASSERT_TRUE(created) << created.error().message;
        target = std::move(created).value();
        renderer = std::make_unique<SdlRenderer>(target->renderer(), fonts);
        UiSystem::Of(*world).SetFontLibrary(&fonts);
        UiRenderService::Of(*world).SetRenderer(renderer.get());
        auto* canvas = GameObject::CreateUI("c");
        canvas->AddComponent<Canvas>();
        auto* go = GameObject::CreateUI("label");
        go->transform()->SetParent(canvas->transform(), false);
        RectTransform* rt = go->rectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({240, 60});
        rt->SetAnchoredPosition({kLeft, 200});
        label = go->AddComponent<Text>();
        label->SetFontSize(40);
        label->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
        label->SetText("Hamburg");
    }
    void TearDown() override {
        UiRenderService::Of(*world).SetRenderer(nullptr);
        UiSystem::Of(*world).SetFontLibrary(nullptr);
        WorldFixture::TearDown();
        renderer.reset();
        target.reset();
        Screen::SetSize(540, 960);
    }
    Texture Picture(Vector3 scale) {
        label->transform()->SetLocalScale(scale);
        Step();
        return renderer->ReadPixels();
    }
    static int Red(const Texture& t, int x, int y) {
        if (x < 0 || y < 0 || x >= t.width || y >= t.height) return 0;
        return t.rgba[(std::size_t(y) * std::size_t(t.width) + std::size_t(x)) * 4];
    }
    // Mean difference from the expected picture over the whole frame, as a
    // share of the expected ink. Both are softened over 3 x 3 pixels first:
    // the software rasteriser may sample a glyph one texel off.
    static double Mismatch(const Texture& got, const std::function<int(int, int)>& expected) {
        auto soft = [](const std::function<int(int, int)>& f, int x, int y) {
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) sum += f(x + dx, y + dy);
            return sum / 9.0;
        };
        const auto drawn = [&got](int x, int y) { return Red(got, x, y); };
        double diff = 0, ink = 0;
        for (int y = 0; y < got.height; ++y)
            for (int x = 0; x < got.width; ++x) {
                diff += std::abs(soft(drawn, x, y) - soft(expected, x, y));
                ink += expected(x, y);
            }
        return ink > 0 ? diff / ink : 1e9;
    }

    TtfFontLibrary fonts;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SdlRenderer> renderer;
    Text* label = nullptr;
};

}  // namespace

// Scaled labels draw their glyphs scaled: the picture is the upright one
// squeezed (two columns averaged into one) or flipped about the pivot row.
TEST_F(TextPictureTest, ScaledAndMirroredLabelsMatchTheUprightPictureTransformed) {
    const Texture upright = Picture({1, 1, 1});
    long ink = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) ink += Red(upright, x, y);
    ASSERT_GT(ink, 0) << "no ink: the system font is missing";
    auto squeezed = [&](int x, int y) {
        if (x < kLeft) return Red(upright, x, y);
        const int u = kLeft + 2 * (x - kLeft);
        return (Red(upright, u, y) + Red(upright, u + 1, y)) / 2;
    };
    auto flipped = [&](int x, int y) { return Red(upright, x, 2 * kPivotRow - 1 - y); };
    const double half = Mismatch(Picture({0.5f, 1, 1}), squeezed);
    const double mirrored = Mismatch(Picture({1, -1, 1}), flipped);
    // Nearest sampling against averaging, and the rasteriser's texel
    // rounding, leave about 0.3; full-size glyphs at half spacing, or upright
    // glyphs at mirrored places, come to 1.5 and more.
    EXPECT_LT(half, 0.5);
    EXPECT_LT(mirrored, 0.5);
}
