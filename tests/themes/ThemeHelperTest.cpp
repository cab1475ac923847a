/*
 * Checks which defaults are filled into the player's record, which choices are left alone, and
 * which personal pictures the sprite cache takes in. The tests write to Record() first, then call
 * ThemeHelper and read the same record back, since that is where its selections are kept. Sprites
 * come from a pack or from a file in the data folder.
 */
#include "themes/ThemeHelper.h"
#include "themes/ThemeSpriteHelper.h"
#include "support/GameServiceFixture.h"

#include "engine/assets/ImageCodec.h"
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// A picture of 2 by 2 pixels with 4 bytes each, hence 16 bytes, all set to 200. If encoding fails
// the string is empty, and the tests that need a sprite then fail.
std::string Png() {
    engine::DecodedImage image{2, 2, std::vector<std::uint8_t>(16, 200)};
    auto bytes = engine::ImageCodec::EncodePng(image);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

class ThemeHelperTest : public spider::testing::GameServiceFixture {};

TEST_F(ThemeHelperTest, AFreshRecordGetsTheFirstThemeOfEachKind) {
    ThemeHelper::Initialize();
    const GameData& data = Record();
    EXPECT_EQ(data.select_play_background, "1");
    EXPECT_EQ(data.play_backgrounds, Strings{"1"});
    EXPECT_EQ(data.select_poker_background, "1");
    EXPECT_EQ(data.poker_backgrounds, Strings{"1"});
    // Play skins start at "0", unlike the other kinds, which start at "1".
    EXPECT_EQ(data.select_play_skin, "0");
    EXPECT_EQ(data.play_skins, Strings{"0"});
    EXPECT_EQ(data.select_poker_front, "1");
    EXPECT_EQ(data.select_poker_front_last, "1");
    ASSERT_TRUE(data.poker_fronts);
    ASSERT_EQ(data.poker_fronts->size(), 1u);
    EXPECT_TRUE((*data.poker_fronts)[0].completed);
    EXPECT_EQ(data.poker_animations, Strings{"1"});
    EXPECT_EQ(data.poker_animations_unlock, Strings{"1"});
    EXPECT_EQ(data.bedisplayed_animations, Strings{});
    EXPECT_EQ(data.play_skins_red_dot, Strings{});
    EXPECT_FALSE(ThemeHelper::HadRedDot());
}

TEST_F(ThemeHelperTest, SelectionsAlreadyMadeAreKept) {
    Record().select_poker_front = "3";
    // Two default entries are enough, because only the number of fronts is compared: a refill with
    // the default would leave one.
    Record().poker_fronts = std::vector<PokerFrontData>(2);
    Record().select_play_skin = "2";
    Record().play_skins = Strings{"0", "2"};
    Record().poker_animations = Strings{"4"};
    ThemeHelper::Initialize();
    EXPECT_EQ(Record().select_poker_front, "3");
    EXPECT_EQ(Record().poker_fronts->size(), 2u);
    EXPECT_EQ(Record().select_play_skin, "2");
    EXPECT_EQ(Record().play_skins, (Strings{"0", "2"}));
    EXPECT_EQ(Record().poker_animations, Strings{"4"});
    EXPECT_EQ(Record().select_poker_background, "1");  // only the empty one gets its default
}

TEST_F(ThemeHelperTest, AnUnknownTableBackgroundFallsBackToTheFirst) {
    LoadPack("play_backgrounds_1.assetbundle", {{"assets/builds/themes/play_backgrounds/1.png", Png()}});
    // No loaded pack has a picture "9", so the sprite can only come from picture 1.
    Record().select_play_background = "9";
    ThemeHelper::UpdatePlayBackground();
    EXPECT_TRUE(ThemeHelper::play_background_sprite);
    // A single entry in this list is enough to turn the red dot on; with the list empty, as in a
    // fresh record, it is off.
    Record().play_skins_red_dot = Strings{"2"};
    EXPECT_TRUE(ThemeHelper::HadRedDot());
}

TEST_F(ThemeHelperTest, OnlyAPlainFileOfTheDataFolderIsAPersonalPicture) {
    // Only this file is written. The second name below has no file behind it, and the third steps
    // out of the folder.
    ASSERT_TRUE(engine::Files::ReplaceWhole(data / "PersoanalPokerPicture.png", Png()));
    auto cache = Spider::Helper::ThemeSpriteHelper::Get();
    cache->AddPersonalSprite("PersoanalPokerPicture.png");
    cache->AddPersonalSprite("PersonalBackGroundPicture.png");
    cache->AddPersonalSprite("../PersoanalPokerPicture.png");
    EXPECT_TRUE(cache->GetSprite("PersoanalPokerPicture.png"));
    EXPECT_FALSE(cache->GetSprite("PersonalBackGroundPicture.png"));
    EXPECT_FALSE(Spider::Helper::ThemeSpriteHelper::GetPresonalPicture("../PersoanalPokerPicture.png"));
    // The cache is shared, so it is dropped here to keep the personal sprite out of later tests.
    Spider::Helper::ThemeSpriteHelper::Dispose();
}

}  // namespace
