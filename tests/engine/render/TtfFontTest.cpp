/*
 * Checks font measuring and glyph rasterising against real DejaVu files, so the expected numbers
 * are ranges or comparisons more often than exact values. A library hands out faces by name: one
 * call gives a reference for measuring and falls back to the default face, the other gives a
 * pointer that can also rasterise. Registration binds a name to font bytes and has to come before
 * a lookup that should find it. The tests need the DejaVu fonts installed on the machine.
 */
#include "engine/core/Log.h"
#include "engine/render/sdl/TtfFontLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

using namespace engine;

namespace {

// A missing file yields an empty vector, not an error; registering it is then refused, and that is
// where the test fails.
std::vector<std::uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TtfFontTest, DefaultFaceMeasuresLikeATypeface) {
    LogCapture log;
    TtfFontLibrary fonts;
    const FontFace& face = fonts.Face("");
    // The measuring call returns a reference and cannot report a missing font, so the pointer is
    // checked before any number is trusted.
    ASSERT_NE(fonts.TtfFace(""), nullptr) << "fonts-dejavu-core is missing";
    EXPECT_GT(face.Ascent(40), 30);
    EXPECT_LT(face.Ascent(40), 45);
    EXPECT_GT(face.Descent(40), 5);
    EXPECT_LT(face.Descent(40), 15);
    EXPECT_GT(face.Glyph('W', 40, false).advance, face.Glyph('i', 40, false).advance * 2);
    // A and V slope the same way and are pulled together, hence a negative value; two upright
    // stems need no correction.
    EXPECT_LT(face.Kerning('A', 'V', 40, false), 0);
    EXPECT_EQ(face.Kerning('H', 'H', 40, false), 0);
    // Sizes scale: half the size, about half the advance.
    EXPECT_NEAR(face.Glyph('H', 20, false).advance * 2, face.Glyph('H', 40, false).advance, 2);
    // A fractional size keeps growing smoothly rather than snapping.
    EXPECT_GT(face.Glyph('H', 40.4f, false).advance, face.Glyph('H', 40, false).advance);
    // The bold file has wider strokes and advances.
    EXPECT_GT(face.Glyph('m', 40, true).advance, face.Glyph('m', 40, false).advance);
    EXPECT_TRUE(face.Glyph('a', 40, false).present);
    EXPECT_FALSE(face.Glyph(0x4E2D, 40, false).present);  // no CJK in DejaVu Sans
}

TEST(TtfFontTest, OutlandishSizesStayFiniteAndBounded) {
    TtfFontLibrary fonts;
    const FontFace& face = fonts.Face("");
    // Zero, negative, tiny, huge, NaN and infinite sizes must each give a usable number, as a
    // single NaN advance would spoil the positions after it.
    for (float size : {0.0f, -5.0f, 0.2f, 1e9f, std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity()}) {
        float advance = face.Glyph('H', size, false).advance;
        float ascent = face.Ascent(size);
        EXPECT_TRUE(std::isfinite(advance)) << size;
        EXPECT_TRUE(std::isfinite(ascent)) << size;
        EXPECT_GE(advance, 0) << size;
    }
    // Raster sizes are clamped at both ends: huge requests stop at the maximum and negative ones
    // rise to 1.
    EXPECT_EQ(TtfFontFace::RasterSize(1e9f), TtfFontFace::kMaxPixelSize);
    EXPECT_EQ(TtfFontFace::RasterSize(-3), 1);
}

TEST(TtfFontTest, RegisteredFontsAreFoundByNameAndBadOnesRefused) {
    LogCapture log;
    TtfFontLibrary fonts;
    EXPECT_FALSE(fonts.Register("junk", {1, 2, 3, 4}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "junk"));
    EXPECT_FALSE(fonts.Register("empty", {}));

    ASSERT_TRUE(fonts.Register("mono", ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf")));
    const FontFace& mono = fonts.Face("mono");
    EXPECT_FLOAT_EQ(mono.Glyph('i', 30, false).advance, mono.Glyph('W', 30, false).advance);
    // Synthesised bold: drawn heavier, never narrower.
    EXPECT_GE(mono.Glyph('W', 30, true).advance, mono.Glyph('W', 30, false).advance);
    // The advance check above also passes when bold changes nothing, so the bitmaps are compared
    // to show that the stroke really grows.
    auto regular = fonts.TtfFace("mono")->Rasterize('l', 30, false);
    auto bold = fonts.TtfFace("mono")->Rasterize('l', 30, true);
    ASSERT_TRUE(regular && bold);
    EXPECT_GT(bold->width, regular->width);

    // A name is bound once; faces handed out stay valid.
    EXPECT_FALSE(fonts.Register("mono", ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")));
    // Comparing addresses shows that the refused second registration neither replaced nor moved
    // the face.
    EXPECT_EQ(&fonts.Face("mono"), &mono);

    // Unknown names fall back to the default, which SetDefault can choose.
    EXPECT_EQ(&fonts.Face("nothing"), &fonts.Face(""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nothing"));
    EXPECT_TRUE(fonts.SetDefault("mono"));
    // The same unknown name now leads to the new default, so an earlier fallback must not be
    // remembered for that name.
    EXPECT_EQ(&fonts.Face("nothing"), &mono);
}

TEST(TtfFontTest, GlyphBitmapsSitOnTheBaseline) {
    TtfFontLibrary fonts;
    const TtfFontFace* face = fonts.TtfFace("");
    ASSERT_NE(face, nullptr);
    auto h = face->Rasterize('H', 40, false);
    auto g = face->Rasterize('g', 40, false);
    auto space = face->Rasterize(' ', 40, false);
    ASSERT_TRUE(h && g && space);
    // top is the offset of the upper edge from the baseline, negative upwards. An H 29 rows tall
    // has top -29, and -29 + 29 = 0 puts its foot on the baseline.
    EXPECT_EQ(h->top + h->height, 0);  // H ends on the baseline
    EXPECT_NEAR(h->top, -29, 2);
    EXPECT_GT(g->top + g->height, 5);  // g descends below it
    // A space still succeeds, with an empty bitmap; failure and nothing to draw are different
    // results.
    EXPECT_EQ(space->width, 0);
    EXPECT_EQ(h->alpha.size(), std::size_t(h->width * h->height));
}

}  // namespace
