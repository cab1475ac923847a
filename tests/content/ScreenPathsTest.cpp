// Every screen template lists the paths its code binds ("<name>.prefab.paths"
// beside it), and every listed path names a node of the built template: a
// renamed or moved node fails here, not in front of the player.
#include <gtest/gtest.h>

#include "ContentFiles.h"
#include "ContentResolver.h"
#include "engine/assets/Material.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/World.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>
#include <string>
#include <vector>

namespace content_test {
namespace {

const std::string kPathsSuffix = ".paths";

// The size check comes first: with a shorter string the subtraction would wrap around and compare
// would throw.
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Only the file name's end counts, so ".prefab" does not pick up the "x.prefab.paths" lists.
// Sorting gives the failures the same order on every run.
std::vector<fs::path> FilesEndingIn(const std::string& suffix) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(ContentDir()))
    if (e.is_regular_file() && EndsWith(e.path().filename().string(), suffix)) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// The listed paths: one a line, blank lines and "#" comments skipped.
std::vector<std::string> ListedPaths(const fs::path& file) {
  std::vector<std::string> paths;
  for (const std::string& line : SplitLines(ReadFile(file))) {
    // Trim also takes off the '\r' of Windows line ends, which would otherwise become part of the
    // node name. An indented '#' line is still a comment, but a '#' further along a line stays in
    // the path.
    const std::string path = Trim(line);
    if (!path.empty() && path.front() != '#') paths.push_back(path);
  }
  return paths;
}

std::string Relative(const fs::path& file) { return fs::relative(file, ContentDir()).string(); }

// Each test gets a fresh fixture, so the captured log, the world and the missing fonts of one test
// never reach the next.
class ScreenPaths : public ::testing::Test {
 protected:
  // Runs before each test body, so the UI component types are registered before the first Build.
  void SetUp() override { engine::RegisterUiComponents(); }
  // Returns null when the template does not parse, which the tests assert on before they touch the
  // root. The relative path goes to the parser as the template's name.
  engine::GameObject* Build(const fs::path& file) {
    auto t = engine::Template::Parse(ReadFile(file), Relative(file));
    return t ? loader.Instantiate(*t) : nullptr;
  }

  // Declared first, so it is made before the world, resolver and loader and outlives them.
  engine::LogCapture log;
  engine::World world;
  ContentResolver resolver;
  // Keeps a pointer to resolver, so it must stay declared after it: members are destroyed in
  // reverse order, and the loader goes first.
  engine::TemplateLoader loader{&resolver};
};

TEST_F(ScreenPaths, EveryListedPathNamesANodeOfTheBuiltTemplate) {
  const auto lists = FilesEndingIn(".prefab" + kPathsSuffix);
  // Without this a content folder with no lists would pass, since the loop would check nothing.
  ASSERT_FALSE(lists.empty());
  for (const fs::path& list : lists) {
    SCOPED_TRACE(Relative(list));
    // Cutting the suffix gives the template beside the list: "a.prefab.paths" becomes "a.prefab".
    const fs::path screen = list.string().substr(0, list.string().size() - kPathsSuffix.size());
    ASSERT_TRUE(fs::exists(screen)) << "a path list without its template";
    const auto paths = ListedPaths(list);
    EXPECT_FALSE(paths.empty());
    engine::GameObject* root = Build(screen);
    ASSERT_NE(root, nullptr);
    for (const std::string& path : paths) {
      // Walk fills this in when it fails: the last node it reached and the step it could not take
      // from there, so the message points at the broken part of a long path. A fresh one for each
      // path keeps an earlier miss out of the message.
      engine::NodePath::Miss miss;
      const bool found = engine::NodePath::Walk(*root->transform(), path, &miss) != nullptr;
      EXPECT_TRUE(found) << "'" << path << "': '" << (miss.reached ? miss.reached->gameObject()->name() : "?")
                         << "' has no child '" << miss.step << "'";
    }
  }
}

// The other direction of the test above: that one starts from the lists and would not notice a
// screen that has none. Here each template in the content folder is built, so one that fails to
// build stops the test even if it is no screen.
TEST_F(ScreenPaths, EveryScreenTemplateHasItsList) {
  // A screen is a template whose root holds the main canvas.
  for (const fs::path& file : FilesEndingIn(".prefab")) {
    SCOPED_TRACE(Relative(file));
    engine::GameObject* root = Build(file);
    ASSERT_NE(root, nullptr);
    if (root->transform()->FindChild("main_canvas")) {
      EXPECT_TRUE(fs::exists(file.string() + kPathsSuffix)) << "a screen without the list of the paths it binds";
    }
  }
}

// The frame screens are made of: the pieces build as the style says.
TEST_F(ScreenPaths, TheFramePiecesBuildFromTheKit) {
  const fs::path ui = ContentDir() / "packs/common/assets/builds/common/ui";
  engine::GameObject* canvas = Build(ui / "kit_screen_canvas.prefab");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->renderMode(), engine::Canvas::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->GetComponent<engine::CanvasScaler>()->referenceResolution(), (engine::Vector2{1080, 1920}));
  // Clearing here means the warning and error count at the end covers only the popup, message and
  // shade. The resolver's missing fonts are not cleared, so that check covers the canvas too.
  log.Clear();  // the scene base's canvas component is registered by the game, not here

  engine::GameObject* popup = Build(ui / "kit_popup.prefab");
  ASSERT_NE(popup, nullptr);
  const auto* title = popup->transform()->Find("title_background/title_label");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->gameObject()->GetComponent<engine::Text>()->fontSize(), 56);
  const auto* close = popup->transform()->Find("title_background/close_button");
  ASSERT_NE(close, nullptr);
  EXPECT_NE(close->gameObject()->GetComponent<engine::Button>(), nullptr);

  engine::GameObject* message = Build(ui / "kit_message.prefab");
  ASSERT_NE(message, nullptr);
  const auto* label = message->transform()->Find("message_label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->gameObject()->GetComponent<engine::Text>()->fontSize(), 40);

  engine::GameObject* shade = Build(ui / "kit_shade.prefab");
  ASSERT_NE(shade, nullptr);
  EXPECT_EQ(shade->rectTransform()->anchorMax(), (engine::Vector2{1, 1}));
  // Taken after the last Build, so that a warning from any of the three pieces built since the
  // clear fails the test.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
  EXPECT_TRUE(resolver.missingFonts.empty());
}

// Follows the name through to the drawing mode: the lookup finds the material file, its JSON names
// a shader, and ModeForShader must turn that shader into Grayscale. A material without a "shader"
// key throws, which also fails the test.
TEST(GrayMaterial, IsFoundByTheNameScreensPassAndDrawsInGrey) {
  const auto e = Lookup("materials/gray_material.mat");
  ASSERT_TRUE(e.has_value());
  const auto doc = ReadJson(e->file);
  EXPECT_EQ(engine::Material::ModeForShader(doc.at("shader").get<std::string>()), engine::RenderMode::Grayscale);
}

}  // namespace
}  // namespace content_test
