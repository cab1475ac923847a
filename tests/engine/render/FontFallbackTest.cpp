#include "engine/assets/AssetPack.h"
#include "engine/assets/Font.h"
#include "engine/platform/BuildInfo.h"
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

#include <algorithm>

using namespace engine;

namespace {

// Fonts of the shipped local pack: a Latin pair, the fixed name bold labels
// ask for (a bold Latin file), and the CJK face.
constexpr const char* kLatin = "Assets/Builds/local/fonts/DejaVuSans.ttf";
constexpr const char* kLatinBold = "Assets/Builds/local/fonts/DejaVuSans-Bold.ttf";
constexpr const char* kBoldLabel = "Assets/Builds/local/fonts/SourceHanSansKR-Bold.ttf";
constexpr const char* kCjk = "Assets/Builds/local/fonts/wqy-microhei.ttc";
constexpr const char* kMissing = "Assets/Builds/local/fonts/missing.ttf";
constexpr int kWidth = 270, kHeight = 480;  // the game area is portrait

// The local pack as the build ships it.
std::shared_ptr<AssetPack> LocalPack() {
    return AssetPack::LoadFromFile(std::string(SPIDER_BINARY_DIR) + "/" + BuildInfo::kPackRoot + "/local.assetbundle");
}

// Keeps each frame's draw list and draws it offscreen.
class KeepAndDraw final : public Renderer {
public:
    explicit KeepAndDraw(SdlRenderer& sdl) : sdl_(sdl) {}
    void Render(const DrawList& list) override {
        last = list;
        sdl_.Render(list);
    }
    DrawList last;

private:
    SdlRenderer& sdl_;
};

// The library installed as the app does; fonts registered through the
// interface as game code does, from the pack's bytes.
class FontFallbackTest : public spider::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        pack = LocalPack();
        ASSERT_TRUE(pack) << "the shipped packs are not built";
        UiSystem::Of(*world).SetFontLibrary(&library);
    }
    void TearDown() override {
        UiRenderService::Of(*world).SetRenderer(nullptr);
        UiSystem::Of(*world).SetFontLibrary(nullptr);
        WorldFixture::TearDown();
        keep.reset();
        renderer.reset();
        target.reset();
        Screen::SetSize(540, 960);
    }
    FontLibrary& fonts() { return UiSystem::Of(*world).fonts(); }
    bool Register(const char* name, const char* boldEntry = nullptr) {
        auto regular = pack->LoadAsset<Font>(name);
        auto bold = boldEntry ? pack->LoadAsset<Font>(boldEntry) : nullptr;
        return regular && fonts().Register(name, regular->bytes(), bold ? bold->bytes() : std::vector<std::uint8_t>{});
    }
    void DrawOffscreen() {
        Screen::SetSize(kWidth, kHeight);
        auto created = OffscreenTarget::Create(kWidth, kHeight);
        ASSERT_TRUE(created) << created.error().message;
        target = std::move(created).value();
        renderer = std::make_unique<SdlRenderer>(target->renderer(), library);
        keep = std::make_unique<KeepAndDraw>(*renderer);
        UiRenderService::Of(*world).SetRenderer(keep.get());
    }
    Text* Label(const char* font, bool bold, const char* text) {
        auto* canvas = GameObject::CreateUI("c");
        canvas->AddComponent<Canvas>();
        auto* go = GameObject::CreateUI("label");
        go->transform()->SetParent(canvas->transform(), false);
        go->rectTransform()->SetSizeDelta({250, 80});
        auto* t = go->AddComponent<Text>();
        t->SetFont(font);
        t->SetFontStyle(bold ? Text::FontStyle::Bold : Text::FontStyle::Normal);
        t->SetFontSize(40);
        t->SetText(text);
        return t;
    }
    // The drawn glyphs in order: (code point, the font its command names).
    std::vector<std::pair<std::uint32_t, std::string>> Drawn() const {
        std::vector<std::pair<std::uint32_t, std::string>> out;
        for (const DrawCommand& c : keep->last.commands)
            if (c.kind == DrawCommand::Kind::Text)
                for (const Glyph& g : c.glyphs) out.push_back({g.codepoint, c.font});
        return out;
    }

    // The first and last columns with ink (white on black) in a box of the
    // frame; none gives right < left.
    static std::pair<int, int> InkColumns(const Texture& frame, int x0, int x1, int y0, int y1) {
        int left = frame.width, right = -1;
        for (int y = std::max(y0, 0); y < std::min(y1, frame.height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, frame.width); ++x)
                if (frame.rgba[(std::size_t(y) * std::size_t(frame.width) + std::size_t(x)) * 4] > 64) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return {left, right};
    }

    TtfFontLibrary library;
    std::shared_ptr<AssetPack> pack;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<KeepAndDraw> keep;
};

}  // namespace

TEST_F(FontFallbackTest, FontsRegisterFromPackBytesAndUnknownNamesKeepTheDefault) {
    ASSERT_TRUE(Register(kLatin, kLatinBold));
    ASSERT_TRUE(Register(kCjk));
    EXPECT_TRUE(fonts().Has(kLatin));
    EXPECT_TRUE(fonts().Has(kCjk));
    EXPECT_FALSE(fonts().Has(kMissing));
    // The bold file is the one measured for bold; the collection's first face has CJK.
    const FontFace& latin = fonts().Face(kLatin);
    EXPECT_GT(latin.Glyph('m', 40, true).advance, latin.Glyph('m', 40, false).advance);
    EXPECT_FALSE(latin.Glyph(0x4E2D, 40, false).present);
    EXPECT_TRUE(fonts().Face(kCjk).Glyph(0x4E2D, 40, false).present);

    const std::uint64_t before = UiSystem::Of(*world).fontVersion();
    ASSERT_TRUE(fonts().SetDefault(kCjk));
    EXPECT_NE(UiSystem::Of(*world).fontVersion(), before);
    EXPECT_EQ(&fonts().Face("never registered"), &fonts().Face(kCjk));
    EXPECT_FALSE(fonts().SetDefault(kMissing));
    EXPECT_FALSE(fonts().SetDefault(kMissing));
    EXPECT_EQ(fonts().defaultName(), kCjk);
    EXPECT_EQ(&fonts().Face(kMissing), &fonts().Face(kCjk));
    int lines = 0;
    for (const LogRecord& r : log.Records()) lines += r.message.find(kMissing) != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// A bold label whose fixed font is a Latin face: its Chinese glyphs come from
// the CJK face once that is registered, measured and drawn with it.
TEST_F(FontFallbackTest, ChineseInABoldLatinLabelIsDrawnFromTheCjkFace) {
    ASSERT_TRUE(Register(kLatin, kLatinBold));
    ASSERT_TRUE(Register(kBoldLabel));
    ASSERT_TRUE(fonts().SetDefault(kLatin));
    DrawOffscreen();
    Text* label = Label(kBoldLabel, true, "中文 Abc");
    Step();
    using Drawn = std::vector<std::pair<std::uint32_t, std::string>>;
    EXPECT_EQ(this->Drawn(), (Drawn{{0x4E2D, kBoldLabel}, {0x6587, kBoldLabel}, {'A', kBoldLabel},
                                    {'b', kBoldLabel}, {'c', kBoldLabel}}));  // no face has them yet

    ASSERT_TRUE(Register(kCjk));
    Step();
    EXPECT_EQ(this->Drawn(),
              (Drawn{{0x4E2D, kCjk}, {0x6587, kCjk}, {'A', kBoldLabel}, {'b', kBoldLabel}, {'c', kBoldLabel}}));
    for (const DrawCommand& c : keep->last.commands) EXPECT_TRUE(c.kind != DrawCommand::Kind::Text || c.bold);
    const auto& glyphs = label->glyphs();
    ASSERT_EQ(glyphs.size(), 5u);
    for (const TextGlyph& g : glyphs) {
        const char* font = g.codepoint < 0x80 ? kBoldLabel : kCjk;
        const auto cp = std::uint32_t(g.codepoint);
        EXPECT_GT(g.advance, 0) << cp;
        EXPECT_FLOAT_EQ(g.advance, fonts().Face(font).Glyph(cp, 40, true).advance) << cp;
    }

    // In the picture, the ink in each Chinese glyph's cell is that glyph of
    // the CJK face (the Latin face's missing-glyph box is a narrower shape).
    const Texture frame = renderer->ReadPixels();
    const TtfFontFace* cjk = library.TtfFace(kCjk);
    std::vector<const Glyph*> drawn;
    for (const DrawCommand& c : keep->last.commands)
        for (const Glyph& g : c.glyphs) drawn.push_back(&g);
    ASSERT_EQ(drawn.size(), glyphs.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const int x0 = int(drawn[i]->origin.x), x1 = int(drawn[i]->origin.x + glyphs[i].advance);
        const int baseline = int(drawn[i]->origin.y);
        const auto [inkLeft, inkRight] = InkColumns(frame, x0, x1, baseline - 40, baseline + 12);
        ASSERT_GE(inkRight, inkLeft) << "no ink for glyph " << i;
        if (glyphs[i].codepoint < 0x80) continue;
        auto bitmap = cjk->Rasterize(glyphs[i].codepoint, 40, true);
        ASSERT_TRUE(bitmap);
        EXPECT_NEAR(inkRight - inkLeft + 1, bitmap->width, 2) << "glyph " << i;
        EXPECT_NEAR(inkLeft - x0, bitmap->left, 2) << "glyph " << i;
    }
}
