#include "LocalizationFixture.h"

#include "engine/assets/AssetPack.h"
#include "engine/platform/BuildInfo.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/TtfFontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/UiRenderService.h"
#include "ui_kit/LocalizationComponents.h"
#include "ui_kit/LocalizationImage.h"
#include "ui_kit/LocalizationLabel.h"
#include "ui_kit/LocalizationRoundLabel.h"
#include "ui_kit/UIFontLabel.h"
#include "ui_kit/UIFontLabelBold.h"
#include "ui_kit/UiKitComponents.h"

#include <fstream>
#include <iterator>

using Tarnwick::Localization::LocalizationImage;
using Tarnwick::Localization::LocalizationLabel;
using Tarnwick::Localization::LocalizationRoundLabel;
using Tarnwick::UI::UIs::UIFontLabel;
using Tarnwick::UI::UIs::UIFontLabelBold;
using Tarnwick::UI::UIs::UIImage;
using Tarnwick::UI::UIs::UIRoundLabel;

namespace {

constexpr const char* kLatin = "assets/builds/local/fonts/latin.ttf";
constexpr const char* kCjk = "assets/builds/local/fonts/cjk.ttc";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LocalizationComponentsTest : public spider::testing::LocalizationFixture {
protected:
    // The base class must run first, since it creates the world and clears old tables. The
    // component types are registered before a test adds them or names them in a template.
    void SetUp() override {
        LocalizationFixture::SetUp();
        engine::RegisterUiComponents();
        Tarnwick::Localization::RegisterLocalizationComponents();
        Tarnwick::UI::UIs::RegisterUiKitComponents();  // the arc label
        Entries entries = Tables();
        // Fonts the fixed-metrics library takes; pictures for the localised image.
        entries[kLatin] = "true latin";
        entries[kCjk] = "ttcf cjk";
        entries["Assets/Builds/local/fonts/SourceHanSansKR-Bold.ttf"] = "true bold";
        // Both flags hold the same picture bytes, so a test that tells their sprites apart
        // compares the sprites themselves, not what they look like.
        const std::string white = ReadFile(SPIDER_SOURCE_DIR "/content/packs/local/assets/builds/local/white.png");
        entries["assets/builds/local/flags/flag_en.png"] = white;
        entries["assets/builds/local/flags/flag_fr.png"] = white;
        LoadPack("local.assetbundle", entries);
    }

    // A label object "name" with a text element on a child, under a canvas.
    engine::GameObject* Label(const std::string& name) {
        // The first label of a test creates the canvas and later ones share it.
        if (!canvas) {
            canvas = engine::GameObject::CreateUI("canvas");
            canvas->AddComponent<engine::Canvas>();
        }
        auto* go = engine::GameObject::CreateUI(name);
        go->transform()->SetParent(canvas->transform(), false);
        auto* child = engine::GameObject::CreateUI("text");
        child->transform()->SetParent(go->transform(), false);
        // The text sits on a child, not on the label object, so a label has to search below
        // itself. The placeholder shows whether the label really wrote its text.
        child->AddComponent<engine::Text>()->SetText("template text");
        return go;
    }
    // The key also serves as the object's name. It is set after the component was added, so
    // Refresh has to be called by hand to show its text.
    LocalizationLabel* Localized(const std::string& key) {
        auto* label = Label(key)->AddComponent<LocalizationLabel>();
        label->key = key;
        label->Refresh();
        return label;
    }
    static std::string Shown(LocalizationLabel* label) { return label->GetComponentInChildren<engine::Text>()->text(); }

    engine::FontLibrary& fonts() { return engine::UiSystem::Of(*world).fonts(); }

    engine::GameObject* canvas = nullptr;
};

// What a player sees: English texts, a missing key shown as it is, and the
// second language after the choice is stored, the tables cleared and the
// labels refreshed.
TEST_F(LocalizationComponentsTest, LabelsFollowTheLanguage) {
    auto* title = Localized("Spider");
    auto* ok = Localized("OK_Button");
    auto* missing = Localized("No_Such_Key");
    EXPECT_EQ(Shown(title), "Spider Solitaire");
    EXPECT_EQ(Shown(ok), "OK");
    EXPECT_EQ(Shown(missing), "No_Such_Key");

    StoreLanguage("French");
    title->Refresh();
    EXPECT_EQ(Shown(title), "Spider Solitaire");  // the old table is kept until cleared
    // Storing French changed nothing on screen because the English table was still held. Clear
    // only drops the tables; the labels show French after their own Refresh.
    Tarnwick::Localization::LocalizationHelper::Clear();
    for (auto* label : {title, ok, missing}) label->Refresh();
    EXPECT_EQ(Shown(title), "Solitaire Spider");
    EXPECT_EQ(Shown(ok), "D'accord");
    EXPECT_EQ(Shown(missing), "No_Such_Key");
}

// A label without a text element must survive Refresh with default_label unset. Otherwise Refresh
// finds the element on the child and keeps it in default_label.
TEST_F(LocalizationComponentsTest, ALabelFindsItsTextOnceOrHasNone) {
    auto* bare = engine::GameObject::CreateUI("bare")->AddComponent<LocalizationLabel>();
    bare->key = "Spider";
    bare->Refresh();  // no text element: nothing to set
    EXPECT_FALSE(bare->default_label);

    auto* label = Localized("Spider");
    engine::Text* found = label->default_label.get();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject()->name(), "text");
    EXPECT_EQ(found->text(), "Spider Solitaire");
}

// In a template the label takes its key's text when it wakes, after the
// overrides; a text override alone is written over.
TEST_F(LocalizationComponentsTest, TemplatesCarryTheComponents) {
    // Every element starts with a value the table must replace or fill: the title has its own
    // text, the flag names the French picture although English is current. The button's label
    // component sits on the parent and reaches its text through the path "button/label".
    const char* text = R"({"name": "screen", "rectTransform": {}, "children": [
        {"name": "title", "rectTransform": {},
         "components": [{"type": "Text", "text": "from the template"},
                        {"type": "LocalizationLabel", "key": "Spider"}, {"type": "UIFontLabel"}]},
        {"name": "button", "rectTransform": {}, "children": [
            {"name": "label", "rectTransform": {},
             "components": [{"type": "Text"}, {"type": "UIFontLabelBold"}]}],
         "components": [{"type": "LocalizationLabel", "key": "OK_Button", "default_label": "button/label"}]},
        {"name": "flag", "rectTransform": {},
         "components": [{"type": "Image"}, {"type": "UIImage", "ImagePath": "flag_fr.png"},
                        {"type": "LocalizationImage", "key": "flag"}]},
        {"name": "arc", "rectTransform": {},
         "components": [{"type": "UIRoundLabel", "single_angle": 4, "text": "x"},
                        {"type": "LocalizationRoundLabel", "key": "arc"}]}]})";
    engine::TemplateLoader loader;
    auto* screen = loader.InstantiateText(text);
    ASSERT_NE(screen, nullptr);
    auto find = [screen](const char* path) { return screen->transform()->Find(path)->gameObject(); };
    EXPECT_EQ(find("title")->GetComponent<engine::Text>()->text(), "Spider Solitaire");
    EXPECT_EQ(find("title")->GetComponent<engine::Text>()->font(), kLatin);
    EXPECT_EQ(find("button/label")->GetComponent<engine::Text>()->text(), "OK");
    EXPECT_EQ(find("button/label")->GetComponent<engine::Text>()->font(), UIFontLabelBold::kFontName);
    EXPECT_EQ(find("flag")->GetComponent<UIImage>()->ImagePath, "flag_en.png");
    // The table holds "{{Spider}} {0} }": the doubled braces shrink to single ones, while {0} and
    // the lone closing brace stay. The angle of 4 from the template is left alone.
    EXPECT_EQ(find("arc")->GetComponent<UIRoundLabel>()->content(), "{Spider} {0} }");
    EXPECT_EQ(find("arc")->GetComponent<UIRoundLabel>()->single_angle, 4);
}

// The text found under the key is used as a picture name: Refresh writes it to ImagePath and the
// image's sprite follows. After ChangeLanguage the same key gives flag_fr.png and another sprite.
TEST_F(LocalizationComponentsTest, ImagesTakeTheSpriteTheTableNames) {
    auto* go = Label("flag");
    auto* image = go->AddComponent<engine::Image>();
    auto* named = go->AddComponent<UIImage>();
    auto* localized = go->AddComponent<LocalizationImage>();
    localized->key = "flag";
    localized->Refresh();
    EXPECT_EQ(named->ImagePath, "flag_en.png");
    ASSERT_TRUE(image->sprite());
    const auto english = image->sprite();

    ChangeLanguage("French");
    localized->Refresh();
    EXPECT_EQ(named->ImagePath, "flag_fr.png");
    EXPECT_NE(image->sprite(), english);

    // A missing text names no sprite: the image keeps the one it has.
    const auto french = image->sprite();
    // A key without a text gives itself back, so "no_flag" becomes the picture name. The capture
    // is opened before Refresh so that it holds the warning about it.
    localized->key = "no_flag";
    engine::LogCapture captured;
    localized->Refresh();
    EXPECT_EQ(named->ImagePath, "no_flag");
    EXPECT_EQ(image->sprite(), french);
    EXPECT_TRUE(captured.Contains(engine::LogLevel::Warning, "no_flag"));
}

TEST_F(LocalizationComponentsTest, ArcTextsLoseTheirDoubledBraces) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Pairs are taken from the left and each becomes one brace: "{{{" is one pair and a single,
    // giving "{{", and "}}}}" is two pairs, giving "}}". In "{}}" the opening brace has no partner
    // and stays. Placeholders such as {1:N0} have no doubled braces and pass unchanged.
    const Case cases[] = {
        {"", ""}, {"plain", "plain"}, {"{{a}}", "{a}"}, {"{0} and {1:N0}", "{0} and {1:N0}"},
        {"a{", "a{"}, {"}", "}"}, {"{{{", "{{"}, {"}}}}", "}}"}, {"{}}", "{}"},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalizationRoundLabel::WithoutArguments(c.text), c.expected) << c.text;
}

// These components go on the text's own object, and adding one sets the font without a Refresh.
// The plain label follows normal_font of the table; the bold one keeps its fixed font in both
// languages.
TEST_F(LocalizationComponentsTest, FontLabelsUseTheLanguagesFont) {
    auto* plain = Label("plain")->GetComponentInChildren<engine::Text>()->gameObject()->AddComponent<UIFontLabel>();
    auto* bold = Label("bold")->GetComponentInChildren<engine::Text>()->gameObject()->AddComponent<UIFontLabelBold>();
    EXPECT_EQ(plain->text->font(), kLatin);
    EXPECT_EQ(bold->text->font(), UIFontLabelBold::kFontName);
    // The Chinese face is registered only when a label needs it: it is absent under English and
    // present after the refresh under Chinese.
    EXPECT_FALSE(fonts().Has(kCjk));

    ChangeLanguage("ChineseSimplified");
    plain->Refresh();
    bold->Refresh();
    EXPECT_EQ(plain->text->font(), kCjk);
    EXPECT_EQ(bold->text->font(), UIFontLabelBold::kFontName);
    EXPECT_TRUE(fonts().Has(kCjk));
}

// The fixed bold face is Latin: a bold label alone registers the language's
// face too, so the glyph fallback has it for Chinese.
TEST_F(LocalizationComponentsTest, ABoldLabelBringsTheLanguagesFace) {
    // Storing the choice is enough here: SetUp cleared the tables and no label has read one yet.
    StoreLanguage("ChineseSimplified");
    auto* bold = Label("bold")->GetComponentInChildren<engine::Text>()->gameObject()->AddComponent<UIFontLabelBold>();
    EXPECT_EQ(bold->text->font(), UIFontLabelBold::kFontName);
    EXPECT_TRUE(fonts().Has(UIFontLabelBold::kFontName));
    EXPECT_TRUE(fonts().Has(kCjk));
}

TEST_F(LocalizationComponentsTest, AMissingFontKeepsTheLabelsFont) {
    // SetUp's pack has to go, so that the German table with its unknown font is the only one left.
    // The language list must name German too, or the stored choice would not be accepted.
    engine::PackRegistry::Global().Clear();
    LoadPack("broken.assetbundle", {{std::string(kRegions) + "German.json", R"({"normal_font":"fonts/none.ttf"})"},
                                    {kLanguages, R"({"Configs":[{"FileName":"German"}]})"}});
    StoreLanguage("German");
    engine::LogCapture captured;
    auto* text = Label("label")->GetComponentInChildren<engine::Text>();
    // Set before the label is added, because adding it already tries the table's font. The later
    // Refresh tries the same name again.
    text->SetFont("before.ttf");
    auto* label = text->gameObject()->AddComponent<UIFontLabel>();
    EXPECT_EQ(text->font(), "before.ttf");
    label->Refresh();
    EXPECT_EQ(text->font(), "before.ttf");
    int reports = 0;
    // The comparison adds 1 for each record that names the font. The count covers both attempts,
    // the one on adding and the one in Refresh, so a total of 1 shows the second was silent.
    for (const auto& record : captured.Records()) reports += record.message.find("fonts/none.ttf") != std::string::npos;
    EXPECT_EQ(reports, 1);  // once per name, not per label
}

// With the shipped fonts: Chinese in a bold label, whose fixed font is a
// Latin face, is drawn glyph by glyph from the Chinese table's font.
TEST_F(LocalizationComponentsTest, ChineseShowsInBoldLabels) {
    auto shipped = engine::AssetPack::LoadFromFile(std::string(SPIDER_BINARY_DIR) + "/" + engine::BuildInfo::kPackRoot +
                                                   "/local.assetbundle");
    ASSERT_TRUE(shipped) << "the shipped packs are not built";
    engine::PackRegistry::Global().Clear();
    LoadPack("tables.assetbundle",
             {{kLanguages, Tables().at(kLanguages)},
              {std::string(kRegions) + "ChineseSimplified.json",
               R"({"normal_font":"Assets/Builds/local/fonts/wqy-microhei.ttc","OK_Button":"确定 OK"})"}});
    engine::PackRegistry::Global().Add(shipped);
    StoreLanguage("ChineseSimplified");

    // Installed as the app does, and taken out again however the test ends.
    struct Installed {
        engine::World& world;
        engine::TtfFontLibrary library;
        engine::RecordingRenderer renderer;
        explicit Installed(engine::World& w) : world(w) {
            // The library has to be in place before the labels are added, since a font label
            // registers its faces as soon as it is added.
            engine::UiSystem::Of(world).SetFontLibrary(&library);
            engine::UiRenderService::Of(world).SetRenderer(&renderer);
            engine::Screen::SetSize(1080, 1920);
        }
        // The body runs before the members are destroyed, so the world's services drop their
        // pointers while library and renderer still exist. As a local object it also goes before
        // TearDown destroys the world it refers to.
        ~Installed() {
            engine::UiRenderService::Of(world).SetRenderer(nullptr);
            engine::UiSystem::Of(world).SetFontLibrary(nullptr);
            engine::Screen::SetSize(540, 960);
        }
    } installed(*world);
    auto* go = Label("button");
    go->rectTransform()->SetSizeDelta({600, 100});
    auto* text = go->GetComponentInChildren<engine::Text>();
    text->rectTransform()->SetSizeDelta({600, 100});
    text->SetFontSize(40);
    text->SetFontStyle(engine::Text::FontStyle::Bold);
    text->gameObject()->AddComponent<UIFontLabelBold>();
    go->AddComponent<LocalizationLabel>()->key = "OK_Button";
    go->GetComponent<LocalizationLabel>()->Refresh();
    // One frame makes the canvas draw; the renderer's last list then holds the text commands read
    // below.
    world->Step(1.0 / 60);

    // Maps each drawn character to the font of its command. One label may be split into several
    // commands, one font each. A character that was not drawn reads as an empty name and fails the
    // comparison.
    std::map<std::uint32_t, std::string> faces;
    for (const auto& c : installed.renderer.last.commands)
        if (c.kind == engine::DrawCommand::Kind::Text)
            for (const auto& g : c.glyphs) faces[g.codepoint] = c.font;
    EXPECT_EQ(faces[U'确'], "Assets/Builds/local/fonts/wqy-microhei.ttc");
    EXPECT_EQ(faces[U'定'], "Assets/Builds/local/fonts/wqy-microhei.ttc");
    EXPECT_EQ(faces[U'O'], UIFontLabelBold::kFontName);
}

}  // namespace
