/*
 * Checks how a phone's reported safe area becomes a panel's anchors, and how a table of device
 * models corrects it. The first tests pass screen, area, model and table straight to the fitting
 * and parsing functions. The panel tests go through a live component, which takes the same inputs
 * from the screen, the device facts and the registered packs, so these must be in place before the
 * component is added. That state outlives the world and is reset after each test.
 */
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/PackWriter.h"
#include "engine/platform/phone/DeviceInfo.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "support/WorldFixture.h"
#include "ui_kit/PhoneSafeArea.h"
#include "ui_kit/SafeAreaUI.h"
#include "ui_kit/ScreenSizeHelper.h"

#include <string>

using engine::Rect;
using Tarnwick::Configs::PhoneSafeArea;
using Tarnwick::Helpers::SafeAreaUI;

namespace {

// For anchors, which run from 0 to 1: on a 2340 pixel screen this is about 0.02 of a pixel.
constexpr float kTolerance = 1e-5f;

// A text that doesn't parse is recorded as a failure and gives an empty table, so the calling test
// carries on without a null.
PhoneSafeArea Table(std::string_view json) {
    auto table = PhoneSafeArea::FromText(json);
    EXPECT_TRUE(table) << json;
    return table ? *table : PhoneSafeArea{};
}

// The fitted area in screen pixels.
Rect Fitted(float w, float h, Rect safe, std::string_view model, const PhoneSafeArea& table) {
    // Anchors are fractions of the screen, so each is multiplied back by its side: 96 / 2340 of
    // 2340 is 96 pixels.
    Rect a = SafeAreaUI::FittedAnchors(w, h, safe, model, table);
    return Rect::MinMaxRect(a.xMin() * w, a.yMin() * h, a.xMax() * w, a.yMax() * h);
}

// The edges have been divided and multiplied again in floats, so they are compared to a hundredth
// of a pixel.
void ExpectArea(Rect got, Rect want) {
    EXPECT_NEAR(got.xMin(), want.xMin(), 1e-2);
    EXPECT_NEAR(got.yMin(), want.yMin(), 1e-2);
    EXPECT_NEAR(got.xMax(), want.xMax(), 1e-2);
    EXPECT_NEAR(got.yMax(), want.yMax(), 1e-2);
}

}  // namespace

TEST(SafeAreaFit, TheLargerInsetOfEachAxisGoesOnBothSides) {
    // Order matters: both SM-G96 rows have the same width, and the first one wins. On a screen
    // 2340 high its 2200 leaves an inset of 140, where the second would leave 340.
    const PhoneSafeArea table = Table(R"({"all_info":[
        {"deviceModel":"SM-G96","width":1080,"height":2200},
        {"deviceModel":"SM-G96","width":1080,"height":2000},
        {"deviceModel":"HUAWEI P3","width":1080,"height":2250},
        {"deviceModel":"","width":1440,"height":3000},
        {"deviceModel":"Low","width":1080,"height":500}]})");
    // A listed height is the top edge of the safe area, and its distance from the screen's top
    // goes on the bottom too. HUAWEI P3 at 2250 of 2340 gives 90 to 2250, replacing the reported
    // 40. Low at 500 of 1920 would need an inset of 1420, so both edges stop at the centre, 960.
    struct Case {
        const char* name;
        float w, h;
        Rect safe;
        const char* model;
        Rect want;
    } cases[] = {
        {"a notch of 96 at the top", 1080, 2340, Rect(0, 0, 1080, 2244), "Pixel", Rect::MinMaxRect(0, 96, 1080, 2244)},
        {"a bottom inset of 80", 1080, 1920, Rect(0, 80, 1080, 1840), "Pixel", Rect::MinMaxRect(0, 80, 1080, 1840)},
        {"a side inset", 1080, 1920, Rect(0, 0, 1000, 1920), "Pixel", Rect::MinMaxRect(80, 0, 1000, 1920)},
        {"reported beyond the screen", 1080, 1920, Rect(-50, -50, 1200, 2100), "Pixel", Rect(0, 0, 1080, 1920)},
        {"all safe, listed: the first entry's top", 1080, 2340, Rect(0, 0, 1080, 2340), "SM-G9600",
         Rect::MinMaxRect(0, 140, 1080, 2200)},
        {"all safe, listed with another width", 1440, 2340, Rect(0, 0, 1440, 2340), "SM-G9600", Rect(0, 0, 1440, 2340)},
        {"an empty model matches every device of its width", 1440, 3200, Rect(0, 0, 1440, 3200), "Anything",
         Rect::MinMaxRect(0, 200, 1440, 3000)},
        {"insets reported: the list is not read", 1080, 2340, Rect(0, 0, 1080, 2300), "SM-G9600",
         Rect::MinMaxRect(0, 40, 1080, 2300)},
        {"HUAWEI is corrected even with insets", 1080, 2340, Rect(0, 0, 1080, 2300), "HUAWEI P30",
         Rect::MinMaxRect(0, 90, 1080, 2250)},
        {"HUAWEI not listed keeps what it reports", 1080, 2340, Rect(0, 0, 1080, 2300), "HUAWEI Mate",
         Rect::MinMaxRect(0, 40, 1080, 2300)},
        {"a listed height below the centre leaves no area, never an inverted one", 1080, 1920,
         Rect(0, 0, 1080, 1920), "Low", Rect::MinMaxRect(0, 960, 1080, 960)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectArea(Fitted(c.w, c.h, c.safe, c.model, table), c.want);
    }
}

// The table is empty, so only the rule of equal insets acts: the 96 pixels off the top are taken
// off the bottom as well, giving about 0.041 and 0.959.
TEST(SafeAreaFit, TheWorkedExampleGivesItsAnchors) {
    Rect a = SafeAreaUI::FittedAnchors(1080, 2340, Rect(0, 0, 1080, 2244), "Pixel", PhoneSafeArea{});
    EXPECT_NEAR(a.xMin(), 0, kTolerance);
    EXPECT_NEAR(a.xMax(), 1, kTolerance);
    EXPECT_NEAR(a.yMin(), 96.0f / 2340, kTolerance);
    EXPECT_NEAR(a.yMax(), 2244.0f / 2340, kTolerance);
}

// Fields an entry leaves out don't make it invalid: B has no height and reads as 0.
TEST(PhoneSafeAreaTable, ReadsItsEntriesInFileOrderAndRefusesWhatIsNotATable) {
    auto table = PhoneSafeArea::FromText(R"({"all_info":[{"deviceModel":"A","width":1080.5,"height":2000},
                                                          {"deviceModel":"B"}]})");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->all_info.size(), 2u);
    EXPECT_EQ(table->all_info[0].deviceModel, "A");
    EXPECT_EQ(table->all_info[0].width, 1080.5f);
    EXPECT_EQ(table->all_info[1].deviceModel, "B");
    EXPECT_EQ(table->all_info[1].height, 0.0f);
    // In turn: no text, a list at the top level, an object where the list belongs, a word for a
    // number, and text that breaks off. One bad field refuses the whole table.
    for (const char* bad : {"", "[]", "{\"all_info\":{}}", "{\"all_info\":[{\"width\":\"wide\"}]}", "{\"all_info\":["})
        EXPECT_FALSE(PhoneSafeArea::FromText(bad)) << bad;
}

namespace {

// A panel fitted on a screen of the test's choosing, with the correction
// table of the test's own pack (or none).
class SafeAreaPanelTest : public spider::testing::WorldFixture {
protected:
    // Forget goes with clearing the packs, so a table read from this test's pack doesn't carry
    // over into the next test.
    void TearDown() override {
        WorldFixture::TearDown();
        engine::PackRegistry::Global().Clear();
        PhoneSafeArea::Forget();
        engine::DeviceInfo::Configure({});
        engine::Screen::SetSize(540, 960);
    }
    // Packs the text in memory under the path the table is read from. Call it before Panel, which
    // fits as soon as it is made.
    void UseTable(const std::string& json) {
        engine::PackWriter writer;
        writer.Add("assets/builds/config/PhoneSafeArea.json", json);
        auto bytes = writer.Build();
        ASSERT_TRUE(bytes);
        engine::PackRegistry::Global().Add(engine::AssetPack::LoadFromMemory(*bytes, "config.assetbundle"));
    }
    void OnScreen(int w, int h, Rect safe, std::string model) {
        engine::Screen::SetSize(w, h);
        engine::Screen::SetSafeArea(safe);
        engine::DeviceFacts facts;
        facts.deviceModel = std::move(model);
        engine::DeviceInfo::Configure(facts);
    }
    // The anchors start at the centre, so a panel that was never fitted can't pass for one that
    // was. The component goes on last, when the size delta it must keep is already set.
    engine::RectTransform* Panel() {
        auto* go = engine::GameObject::CreateUI("safe_area");
        go->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        go->rectTransform()->SetSizeDelta({-20, -30});
        go->AddComponent<SafeAreaUI>();
        return go->rectTransform();
    }
};

}  // namespace

TEST_F(SafeAreaPanelTest, APanelTakesItsAnchorsWhenItIsMadeAndKeepsItsOffsets) {
    // The whole screen is reported safe, so the table is consulted: 1920 - 1800 leaves 120 at the
    // top, and the same goes on the bottom.
    UseTable(R"({"all_info":[{"deviceModel":"Linux","width":1080,"height":1800}]})");
    OnScreen(1080, 1920, Rect(0, 0, 1080, 1920), "Linux Desktop");
    engine::RectTransform* panel = Panel();
    EXPECT_NEAR(panel->anchorMin().y, 120.0f / 1920, kTolerance);
    EXPECT_NEAR(panel->anchorMax().y, 1800.0f / 1920, kTolerance);
    EXPECT_EQ(panel->anchorMin().x, 0);
    EXPECT_EQ(panel->anchorMax().x, 1);
    EXPECT_EQ(panel->sizeDelta(), (engine::Vector2{-20, -30}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SafeAreaUI--Refresh--01--1080  1920"));
    // Left, right, bottom and top as reported, before the table's 120 is taken off.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SafeAreaUI--Refresh--02--0  1080  0  1920"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "deviceModel-----Linux Desktop"));
}

// The model is a HUAWEI and no insets are reported, so a correction would be looked up; with no
// usable table the anchors still cover the full screen.
TEST_F(SafeAreaPanelTest, WithoutACorrectionTableTheReportedAreaStands) {
    struct Case {
        const char* name;
        const char* table;  // null: no table at all
    } cases[] = {{"missing", nullptr}, {"not a table", "{\"all_info\": 7}"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run in one test, so the pack and the table of the case before are dropped
        // first.
        engine::PackRegistry::Global().Clear();
        PhoneSafeArea::Forget();
        if (c.table) UseTable(c.table);
        OnScreen(1080, 2340, Rect(0, 0, 1080, 2340), "HUAWEI P30");
        engine::RectTransform* panel = Panel();
        EXPECT_EQ(panel->anchorMin(), (engine::Vector2{0, 0}));
        EXPECT_EQ(panel->anchorMax(), (engine::Vector2{1, 1}));
        EXPECT_TRUE(log.Contains("no safe-area corrections"));
    }
}

// These measures keep top and bottom apart, unlike the fitting: the area ends at 60 + 2184 = 2244,
// which leaves 96 above it and 60 below.
TEST_F(SafeAreaPanelTest, ScreenMeasuresComeFromTheSafeArea) {
    OnScreen(1080, 2340, Rect(0, 60, 1080, 2184), "Pixel");
    EXPECT_EQ(Tarnwick::Helpers::ScreenSizeHelper::ScreenOffsetTop(), 96);
    EXPECT_EQ(Tarnwick::Helpers::ScreenSizeHelper::ScreenOffsetBottom(), 60);
    EXPECT_EQ(Tarnwick::Helpers::ScreenSizeHelper::SafeArea(), Rect(0, 60, 1080, 2184));
    EXPECT_EQ(Tarnwick::Helpers::ScreenSizeHelper::GetHeightInPixels(), 0);
}
