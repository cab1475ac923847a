/*
 * Loads every kind of asset from one pack that holds good and broken entries side by side, and
 * checks the decoded values, the sharing of decoded pictures and the answers for entries that
 * cannot be loaded. The pack finds an entry by name, and a decoder chosen by the asset type turns
 * its bytes into an object. Audio decoding is registered from outside the assets folder, so that
 * registration must come before a clip is loaded. The last tests work on Material alone: how
 * shader names choose a render mode and a hole shape, and when its version moves.
 */
#include "engine/assets/AssetDecoders.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/render/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClipDecoder.h"
#include "engine/render/Texture.h"
#include "engine/core/Log.h"

#include "PackTestData.h"

#include <gtest/gtest.h>

using namespace engine;
using spider::test::BuildPack;
using spider::test::Bytes;
using spider::test::SmallImage;

namespace {

// Copies the four border values into a std::array, which can be compared whole with one EXPECT_EQ.
std::array<float, 4> Border(const Sprite& s) { return {s.border[0], s.border[1], s.border[2], s.border[3]}; }

// Uses EXPECT, not ASSERT, since gtest's ASSERT macros return without a value and so cannot stand
// in a function that returns one.
std::shared_ptr<AssetPack> PackOfAllTypes() {
    AssetDecoders::Register<AudioClip>(&AudioClipDecoder::Decode);  // as the audio system does when it starts
    PackWriter w;
    auto png = ImageCodec::EncodePng(SmallImage());
    auto jpeg = ImageCodec::EncodeJpeg(SmallImage());
    EXPECT_TRUE(png && jpeg);
    w.Add("ui/panel.png", *png);
    // A sidecar is named after the whole picture entry, extension included: panel.png and
    // panel.png.meta.json.
    w.Add("ui/panel.png.meta.json", std::string(R"({"border":[4,5,6,7],"pivot":[0,1]})"));
    w.Add("ui/plain.png", *png);
    w.Add("ui/photo.jpg", *jpeg);
    w.Add("ui/bad_meta.png", *png);
    // A border needs four numbers; with two the sidecar is valid JSON but not usable.
    w.Add("ui/bad_meta.png.meta.json", std::string(R"({"border":[1,2]})"));
    // Opens like a PNG but holds no picture, so it is found as a picture and fails only in the
    // decoder.
    w.Add("ui/broken.png", std::string("\x89PNG but not really"));
    w.Add("texts/bom.csv", std::string("\xEF\xBB\xBFkey,value\n"));
    w.Add("play_scene.prefab", std::string(R"({"name":"play_scene","children":[{"name":"b"},{"name":"a"}]})"));
    w.Add("broken.prefab", std::string("{\"name\":"));
    w.Add("materials/gray_material.mat", std::string(R"({"shader":"UI/Gray","floats":{"_Radius":0.25},"vectors":{"_Color":[1,0.5,0,1]}})"));
    w.Add("materials/wave.mat", std::string(R"({"shader":"Effects/Wave","cullBackFaces":true})"));
    w.Add("materials/broken.mat", std::string(R"({"floats":{}})"));
    // A real WAV: mono 16-bit at 8000 Hz, 4 frames of silence.
    w.Add("sounds/click.wav", std::string("RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x80\x3E\0\0"
                                          "\x02\0\x10\0data\x08\0\0\0\0\0\0\0\0\0\0\0",
                                          52));
    w.Add("sounds/fake.ogg", std::string("definitely not ogg"));
    // The length is passed because the text starts with a zero byte, at which a plain C string
    // would end: 4 bytes of signature and 14 of text make 18. The font test below needs no more
    // than this signature to load it.
    w.Add("fonts/DejaVuSans.ttf", std::string("\x00\x01\x00\x00rest of a font", 18));
    w.Add("fonts/fake.ttf", std::string("<html>"));
    auto pack = AssetPack::LoadFromMemory(BuildPack(w), "all.assetbundle");
    EXPECT_TRUE(pack);
    return pack;
}

TEST(AssetTypes, SpriteReadsPixelsAndItsSidecar) {
    auto pack = PackOfAllTypes();
    auto sprite = pack->LoadAsset<Sprite>("panel");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "panel");
    EXPECT_EQ(Border(*sprite), (std::array<float, 4>{4, 5, 6, 7}));
    EXPECT_EQ(sprite->pivot, (Vector2{0, 1}));
    // The sprite covers its whole texture, which is 3 by 2 pixels.
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 3, 2}));
    ASSERT_TRUE(sprite->texture);
    EXPECT_EQ(sprite->texture->width, 3);
    EXPECT_EQ(sprite->texture->height, 2);
    EXPECT_EQ(sprite->texture->name, "panel");
    EXPECT_EQ(sprite->texture->rgba, SmallImage().rgba) << "PNG is lossless, RGBA order kept";

    // Without a sidecar a sprite has no border, and its pivot is the middle.
    auto plain = pack->LoadAsset<Sprite>("ui/plain.png");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->HasBorder());
    EXPECT_EQ(plain->pivot, (Vector2{0.5f, 0.5f}));

    engine::LogCapture log;
    auto badMeta = pack->LoadAsset<Sprite>("bad_meta");
    ASSERT_TRUE(badMeta) << "a broken sidecar leaves the picture usable";
    EXPECT_FALSE(badMeta->HasBorder());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "meta.json"));
}

TEST(AssetTypes, PicturesAreDecodedOnceAndShareTheirTexture) {
    auto pack = PackOfAllTypes();
    auto sprite = pack->LoadAsset<Sprite>("panel");
    auto texture = pack->LoadAsset<Texture>("ui/panel.png");
    // Equal here means the same object, not an equal copy. The folder can be left out and the case
    // of the name does not matter.
    EXPECT_EQ(sprite, pack->LoadAsset<Sprite>("PANEL.png"));
    EXPECT_EQ(sprite->texture, texture);
    // Both entries hold the same PNG bytes, yet each gets a texture with an id of its own: sharing
    // goes by entry, not by content.
    EXPECT_NE(texture->id, pack->LoadAsset<Texture>("plain")->id);

    // JPEG is lossy, so only the size is compared. The pixels come out as RGBA, 3 * 2 * 4 = 24
    // bytes, though JPEG has no alpha.
    auto photo = pack->LoadAsset<Texture>("photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, 3);
    EXPECT_EQ(photo->height, 2);
    EXPECT_EQ(photo->rgba.size(), 3u * 2u * 4u);
}

TEST(AssetTypes, WrongKindOrUndecodableEntriesGiveNone) {
    auto pack = PackOfAllTypes();
    engine::LogCapture log;
    // These entries exist but are of another kind, and the last name is not in the pack at all.
    // All of them answer none without a warning.
    EXPECT_EQ(pack->LoadAsset<Sprite>("bom.csv"), nullptr);
    EXPECT_EQ(pack->LoadAsset<TextAsset>("panel.png"), nullptr);
    EXPECT_EQ(pack->LoadAsset<Template>("gray_material"), nullptr);
    EXPECT_EQ(pack->LoadAsset<Sprite>("missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "a type mismatch is a normal answer, not a fault";

    // The order matters: each index below is paired with the type that entry should have had.
    const char* undecodable[] = {"broken.png", "broken.prefab", "broken.mat", "fake.ogg", "fake.ttf"};
    EXPECT_EQ(pack->LoadAsset<Sprite>(undecodable[0]), nullptr);
    EXPECT_EQ(pack->LoadAsset<Template>(undecodable[1]), nullptr);
    EXPECT_EQ(pack->LoadAsset<Material>(undecodable[2]), nullptr);
    EXPECT_EQ(pack->LoadAsset<AudioClip>(undecodable[3]), nullptr);
    EXPECT_EQ(pack->LoadAsset<Font>(undecodable[4]), nullptr);
    for (const char* name : undecodable) EXPECT_TRUE(log.Contains(name)) << name;

    // A failure is remembered: asking again neither decodes nor logs again.
    const int warnings = log.Count(LogLevel::Warning);
    EXPECT_EQ(pack->LoadAsset<Sprite>("broken.png"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), warnings);
}

TEST(AssetTypes, TextTemplateMaterialSoundAndFont) {
    auto pack = PackOfAllTypes();
    auto text = pack->LoadAsset<TextAsset>("texts/bom");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "key,value\n");
    // text() drops the three-byte UTF-8 mark at the start while bytes() keeps it: 10 characters
    // against 13 bytes.
    EXPECT_EQ(text->bytes().size(), text->text().size() + 3);

    auto tmpl = pack->LoadAsset<Template>("play_scene");
    ASSERT_TRUE(tmpl);
    // The children were written as b, then a, so sorted children would put a first.
    EXPECT_EQ(tmpl->Root()["children"][0]["name"], "b") << "member and element order are kept";

    auto gray = pack->LoadAsset<Material>("materials/gray_material.mat");
    ASSERT_TRUE(gray);
    EXPECT_EQ(gray->shaderName(), "UI/Gray");
    EXPECT_EQ(gray->renderMode(), RenderMode::Grayscale);
    EXPECT_FLOAT_EQ(gray->GetFloat("_Radius"), 0.25f);
    EXPECT_EQ(gray->GetVector("_Color"), (std::array<float, 4>{1, 0.5f, 0, 1}));
    // The file does not set cullBackFaces, and the default is off; wave.mat sets it and reads
    // true.
    EXPECT_FALSE(gray->cullBackFaces());
    EXPECT_EQ(pack->LoadAsset<Material>("wave")->renderMode(), RenderMode::Wave);
    EXPECT_TRUE(pack->LoadAsset<Material>("wave")->cullBackFaces());

    auto click = pack->LoadAsset<AudioClip>("click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name(), "click");
    // 4 frames at 8000 Hz last 0.0005 s. One frame is 0.000125 s, more than the tolerance, so a
    // clip one frame too long or too short would fail.
    EXPECT_NEAR(click->length(), 4.0 / 8000, 1e-4);
    EXPECT_EQ(pack->LoadAsset<Font>("DejaVuSans")->name(), "DejaVuSans");
}

// A type whose layer has not registered its decoder yet loads as none, and
// that answer is not remembered: the same entry decodes once it registers.
TEST(AssetTypes, ATypeLoadsOnceItsDecoderIsRegistered) {
    // The pack must be built first: PackOfAllTypes registers the audio decoder, and the next line
    // replaces it with an empty one.
    auto pack = PackOfAllTypes();
    AssetDecoders::Register(AssetType::AudioClip, {});
    {
        engine::LogCapture log;
        EXPECT_EQ(pack->LoadAsset<AudioClip>("click"), nullptr);
        EXPECT_TRUE(log.Contains("click") && log.Contains("AudioClip")) << "the missing decoder is named";
    }
    EXPECT_TRUE(pack->LoadAsset<TextAsset>("texts/bom")) << "other types are unaffected";

    AssetDecoders::Register<AudioClip>(&AudioClipDecoder::Decode);
    // Asks the same pack for the same entry that gave none above, so a remembered failure would
    // show here.
    auto click = pack->LoadAsset<AudioClip>("click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->path(), "sounds/click.wav");
}

// Both spellings, gray and grey, give Grayscale, and what stands before the slash differs from
// case to case.
TEST(AssetTypes, ShaderNamesMapToRenderModes) {
    const std::pair<const char*, RenderMode> cases[] = {
        {"UI/Default", RenderMode::Normal},
        {"Custom/UIGray", RenderMode::Grayscale},
        {"UI/Grey", RenderMode::Grayscale},
        {"Mobile/Particles/Additive", RenderMode::Additive},
        {"Legacy/Multiply", RenderMode::Multiply},
        {"Basic Color", RenderMode::VertexColor},
        {"Custom/GradualColor", RenderMode::VertexColor},
        {"", RenderMode::Normal},
    };
    for (const auto& [shader, mode] : cases) EXPECT_EQ(Material::ModeForShader(shader), mode) << shader;
}

// The shape depends on the word Highlight: with Circle it is a circle, otherwise a rectangle, and
// Custom/circle without that word has no hole.
TEST(AssetTypes, HighlightMaterialsNameTheirHoleAndCountChanges) {
    const std::pair<const char*, HoleShape> shapes[] = {
        {"Custom/HighlightRect", HoleShape::Rectangle},
        {"UI/Highlight", HoleShape::Rectangle},
        {"Custom/HighlightCircle", HoleShape::Circle},
        {"Custom/circle", HoleShape::None},
        {"UI/Default", HoleShape::None},
    };
    for (const auto& [shader, shape] : shapes) EXPECT_EQ(Material::HoleShapeForShader(shader), shape) << shader;

    std::string json = R"({"shader": "Custom/HighlightCircle", "floats": {"_Silder": 120, "_Width": 30},
                           "vectors": {"_Center": [10, -20, 0, 0]}})";
    // Decodes straight from bytes, with no pack, so m belongs to this test and can be changed
    // freely.
    auto m = Material::Decode({"materials/circle_mask.mat", {json.begin(), json.end()}, {}, {}});
    ASSERT_TRUE(m);
    // The hole is separate from the render mode, which stays Normal for a highlight shader.
    EXPECT_EQ(m->renderMode(), RenderMode::Normal);
    MaterialHole hole = m->hole();
    // The hole is put together from the material's properties: _Center gives the first two numbers
    // as its center, _Silder its radius and _Width its width.
    EXPECT_EQ(hole.shape, HoleShape::Circle);
    EXPECT_EQ(hole.center, (Vector2{10, -20}));
    EXPECT_EQ(hole.radius, 120);
    EXPECT_EQ(hole.width, 30);
    EXPECT_EQ(hole.height, 0) << "a missing property reads 0";

    // Graphics rebuild when the count moves, so a write of the same value must not move it.
    std::uint64_t v = m->version();
    m->SetFloat("_Silder", 120);
    m->SetVector("_Center", {10, -20, 0, 0});
    EXPECT_EQ(m->version(), v);
    m->SetFloat("_Silder", 60);
    EXPECT_GT(m->version(), v);
    // Read anew after each change, so that every setter has to move the count by itself.
    v = m->version();
    m->SetVector("_Center", {0, 0, 0, 0});
    EXPECT_GT(m->version(), v);
    v = m->version();
    // The hole's shape follows the shader's name, so a new shader turns the circle into a
    // rectangle and has to count as a change too.
    m->SetShader("Custom/HighlightRect");
    EXPECT_GT(m->version(), v);
    EXPECT_EQ(m->hole().shape, HoleShape::Rectangle);
}

}  // namespace
