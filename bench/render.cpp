/*
 * Times the making of a frame's draw list and its drawing, at 540 by 960, in two ways. BuildList
 * writes quads and placed glyphs straight into a list, which gives a cost without any UI tree and
 * lets quads and text be measured apart. UiScene builds a comparable tree of images and texts, and
 * UiRenderService turns it into the list. The frame benchmarks pass either list to an SdlRenderer
 * on an offscreen target, while the build benchmarks stop at the list.
 */
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TtfFontLibrary.h"

#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/UiRenderService.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kQuads = 150;
constexpr int kTextRuns = 40;

std::vector<TexturePtr> CardTextures() {
    std::vector<TexturePtr> out;
    for (int k = 0; k < 10; ++k) {
        auto t = std::make_shared<Texture>();
        t->width = 100;
        t->height = 145;
        t->name = "card" + std::to_string(k);
        t->rgba.resize(std::size_t(t->width * t->height * 4));
        // A byte pattern that wraps at 256 and is shifted by 31 for each texture, so the ten
        // differ. The fourth byte of a pixel varies like the others: the first pixel of texture 0
        // is 0, 7, 14, 21.
        for (std::size_t i = 0; i < t->rgba.size(); ++i)
            t->rgba[i] = std::uint8_t((i * 7 + std::size_t(k) * 31) & 0xFF);
        out.push_back(t);
    }
    return out;
}

// What the UI builder produces for a full table: card quads (some turned)
// and short labels placed glyph by glyph with the face's metrics.
void BuildList(DrawList& list, const std::vector<TexturePtr>& textures, const FontFace& face, int quads = kQuads,
               int textRuns = kTextRuns) {
    // The callers reuse one list for all iterations; without this the commands of earlier frames
    // would pile up.
    list.Clear();
    list.width = 540;
    list.height = 960;
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < quads; ++i) {
        // Ten to a row: quad 23 starts at (156, 116). Rows are 58 apart and quads 72 high, so each
        // row overlaps the one above by 14.
        float x = float((i % 10) * 52), y = float((i / 10) * 58);
        float angle = (i % 7 == 0) ? 0.2f : 0.0f;
        float c = std::cos(angle), s = std::sin(angle);
        Vector2 corners[4];
        // Corners run in the same order as uvs; changing one order alone would twist the picture.
        // The turn is about the corner at (0, 0), so for 0.2 radians the corner (50, 0) lands
        // about 49.0 across and 9.9 down from it.
        const Vector2 local[4] = {{0, 0}, {50, 0}, {50, 72}, {0, 72}};
        for (int k = 0; k < 4; ++k)
            corners[k] = {x + local[k].x * c - local[k].y * s, y + local[k].x * s + local[k].y * c};
        list.AddQuad(textures[std::size_t(i) % textures.size()], corners, uvs, Color::white());
    }
    // Static, so the string is built once and not in each timed pass. It has 12 characters, which
    // makes 480 glyphs for 40 runs.
    static const std::u32string label = U"Score 12,345";
    for (int r = 0; r < textRuns; ++r) {
        // The reference stays valid because nothing else is appended to the commands until this
        // run is finished.
        DrawCommand& cmd = list.commands.emplace_back();
        cmd.kind = DrawCommand::Kind::Text;
        cmd.pixelSize = 24;
        cmd.bold = r % 4 == 0;
        cmd.color = Color(1, 1, 0.8f, 1);
        // Four runs to a row: run 5 starts at x 135 on baseline 130.
        float pen = float((r % 4) * 130 + 5);
        const float baseline = float(40 + (r / 4) * 90);
        std::uint32_t prev = 0;
        for (char32_t ch : label) {
            // Kerning moves the pen before the glyph is placed, and the advance moves it after.
            // The first glyph has no predecessor, so prev is 0 and kerning is skipped. Size and
            // weight must match those of the command, or the spacing would belong to another face
            // setting.
            if (prev) pen += face.Kerning(prev, ch, 24, cmd.bold);
            cmd.glyphs.push_back({std::uint32_t(ch), {pen, baseline}});
            pen += face.Glyph(ch, 24, cmd.bold).advance;
            prev = ch;
        }
    }
}

void BM_DrawListBuild(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    TtfFontLibrary fonts;
    auto textures = CardTextures();
    DrawList list;
    for (auto _ : state) {
        BuildList(list, textures, fonts.Face(""));
        benchmark::DoNotOptimize(list.commands.data());
    }
}
BENCHMARK(BM_DrawListBuild)->Unit(benchmark::kMillisecond);

void BM_OffscreenFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    TtfFontLibrary fonts;
    auto created = OffscreenTarget::Create(540, 960);
    if (!created) {
        state.SkipWithError("no offscreen target");
        return;
    }
    auto target = std::move(created).value();
    auto textures = CardTextures();
    DrawList list;
    {
        // Made once outside the loop, so its setup is not timed. It takes the same font library
        // that BuildList measures with.
        SdlRenderer renderer(target->renderer(), fonts);
        const int quads = state.range(0), runs = state.range(1);
        for (auto _ : state) {
            BuildList(list, textures, fonts.Face(""), quads, runs);
            renderer.Render(list);
            renderer.Present();
        }
        state.counters["drawCalls"] = renderer.stats().drawCalls;
    }
}
// The full frame, then its parts: quads alone, text alone, an empty frame.
BENCHMARK(BM_OffscreenFrame)
    ->Args({kQuads, kTextRuns})
    ->Args({kQuads, 0})
    ->Args({0, kTextRuns})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

// The same frame from a real UI tree: 150 images and 40 texts on one canvas,
// turned into a draw list by the UI's builder.
struct UiScene {
    World world;
    TtfFontLibrary fonts;
    std::vector<TexturePtr> textures = CardTextures();

    UiScene() {
        // Set before the canvas exists, so the layout in the step below works with the size the
        // offscreen target has.
        Screen::SetSize(540, 960);
        UiSystem::Of(world).SetFontLibrary(&fonts);
        auto* canvas = world.CreateGameObject("main_canvas", true);
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        for (int i = 0; i < kQuads; ++i) {
            auto* go = world.CreateGameObject("card" + std::to_string(i), true);
            go->transform()->SetParent(canvas->transform(), false);
            auto* rt = go->rectTransform();
            rt->SetAnchors({0, 0}, {0, 0});
            rt->SetSizeDelta({100, 145});
            // Positions and sizes are about twice those in BuildList. Card 23 stands at (362,
            // 312), and rows 116 apart with cards 145 high overlap by 29.
            rt->SetAnchoredPosition({float((i % 10) * 104 + 50), float((i / 10) * 116 + 80)});
            if (i % 7 == 0) go->transform()->SetLocalEulerAngles({0, 0, 12});
            go->AddComponent<Image>()->SetSprite(Sprite::Create("card", textures[std::size_t(i) % textures.size()]));
        }
        for (int r = 0; r < kTextRuns; ++r) {
            auto* go = world.CreateGameObject("label" + std::to_string(r), true);
            go->transform()->SetParent(canvas->transform(), false);
            auto* rt = go->rectTransform();
            rt->SetAnchors({0, 0}, {0, 0});
            rt->SetSizeDelta({260, 60});
            // Label 5 stands at (390, 240). Columns are as far apart as a label is wide, so
            // neighbours touch without overlapping.
            rt->SetAnchoredPosition({float((r % 4) * 260 + 130), float((r / 4) * 180 + 60)});
            auto* text = go->AddComponent<Text>();
            text->SetFontSize(48);
            text->SetText("Score 12,345");
        }
        world.Step(1.0 / 120.0);  // layout and text settle
    }
};

void BM_UiDrawListBuild(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    UiScene scene;
    DrawList list;
    for (auto _ : state) {
        // The world is not stepped inside the loop, so this times the building of the list from a
        // settled tree, without the world's update.
        UiRenderService::Of(scene.world).Build(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = double(list.commands.size());
}
BENCHMARK(BM_UiDrawListBuild)->Unit(benchmark::kMillisecond);

void BM_UiOffscreenFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    UiScene scene;
    auto created = OffscreenTarget::Create(540, 960);
    if (!created) {
        state.SkipWithError("no offscreen target");
        return;
    }
    auto target = std::move(created).value();
    DrawList list;
    // Takes the scene's own fonts, the library its UI system was given, so text is drawn with the
    // faces it was laid out with.
    SdlRenderer renderer(target->renderer(), scene.fonts);
    for (auto _ : state) {
        UiRenderService::Of(scene.world).Build(list);
        renderer.Render(list);
        renderer.Present();
    }
}
BENCHMARK(BM_UiOffscreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
