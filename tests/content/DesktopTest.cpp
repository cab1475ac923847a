// The desktop's pictures of the game: the menu and task-list icons in every
// size, and the window's icon shipped beside the packs.
#include <gtest/gtest.h>

#include <regex>

#include "ContentFiles.h"
#include "engine/assets/ImageCodec.h"

namespace content_test {
namespace {

std::optional<engine::DecodedImage> Decode(const fs::path& file) {
  const std::string bytes = ReadFile(file);
  return engine::ImageCodec::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), file.string());
}

TEST(Desktop, IconsAreSquareAtTheirSizeWithClearCorners) {
  // A corner that is not see-through shows as a box on a coloured panel.
  const std::regex name("icon_([0-9]+)\\.png");
  int icons = 0;
  for (const auto& f : fs::directory_iterator(ContentDir() / "desktop")) {
    std::smatch m;
    const std::string file = f.path().filename().string();
    if (!std::regex_match(file, m, name)) continue;
    SCOPED_TRACE(file);
    ++icons;
    const int size = std::stoi(m[1]);
    const auto image = Decode(f.path());
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, size);
    EXPECT_EQ(image->height, size);
    for (int corner : {0, size - 1, size * (size - 1), size * size - 1})
      EXPECT_EQ(image->rgba[static_cast<size_t>(corner) * 4 + 3], 0) << "corner pixel " << corner;
  }
  EXPECT_GT(icons, 0);
}

TEST(Desktop, TheWindowIconIsOneOfTheIcons) {
  // The game opens it by this name in the shipped-files folder.
  const auto doc = ReadJson(ContentDir() / "packs.json");
  ASSERT_TRUE(doc.at("streaming_files").contains("window_icon.png"));
  const fs::path source = ContentDir() / doc.at("streaming_files").at("window_icon.png").get<std::string>();
  EXPECT_EQ(source.parent_path().filename(), "desktop");
  const auto image = Decode(source);
  ASSERT_TRUE(image.has_value());
  EXPECT_GE(image->width, 64);
}

}  // namespace
}  // namespace content_test
