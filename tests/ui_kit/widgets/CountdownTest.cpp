// The countdown label against the game clock, as timelines of instants.
#include "WidgetFixture.h"

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/WallClock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/canvas/Text.h"
#include "framework/MySystemHelper.h"
#include "ui_kit/UIRemainLabel.h"

#include <string>
#include <vector>

using engine::DateTime;
using engine::TimeSpan;
using Tarnwick::UI::UIs::UIRemainLabel;

namespace {

// The device's clock stands at a set time; the game clock starts there and
// then follows the frames, so the steps below are the only thing that moves it.
class CountdownTest : public spider::testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        MySystemHelper::Restart();
        device.SetLocal(DateTime(2024, 5, 1, 12, 0, 0));
        label = Build(R"({"name": "remain", "rectTransform": {},
            "components": [{"type": "Text"}, {"type": "UIRemainLabel"}]})");
        remain = label->GetComponent<UIRemainLabel>();
    }
    void TearDown() override {
        WidgetFixture::TearDown();
        MySystemHelper::Restart();
    }
    std::string Text() const { return label->GetComponent<engine::Text>()->text(); }
    // Steps in 0.25 s frames to `seconds` after the countdown was set.
    void StepTo(double seconds) {
        while (now_ + 1e-9 < seconds) {
            Step(0.25);
            now_ += 0.25;
        }
    }
    struct Instant {
        double at;
        const char* text;
        int updates;  // updateAction runs so far
        int overs;    // overAction runs so far
    };
    void Expect(const std::vector<Instant>& timeline) {
        for (const Instant& i : timeline) {
            StepTo(i.at);
            EXPECT_EQ(Text(), i.text) << "at " << i.at;
            EXPECT_EQ(updates, i.updates) << "at " << i.at;
            EXPECT_EQ(overs, i.overs) << "at " << i.at;
        }
    }
    std::function<void()> Over() {
        return [this] { ++overs; };
    }
    std::function<void()> Update() {
        return [this] { ++updates; };
    }

    engine::ManualWallClock device;
    engine::ScopedWallClock useDevice{device};
    engine::GameObject* label = nullptr;
    UIRemainLabel* remain = nullptr;
    int updates = 0, overs = 0;
    double now_ = 0;
};


// Three seconds to go: the text is set at once and then once a second; the
// tick that finds the time passed ends the loop, runs overAction, and still
// runs updateAction.
TEST_F(CountdownTest, CountsDownOnceASecondAndEndsAfterZero) {
    remain->SetString("Ends in {0}", MySystemHelper::Now().AddSeconds(3), Over(), Update());
    EXPECT_EQ(Text(), "Ends in 00:03");
    Expect({{0.75, "Ends in 00:03", 0, 0},
         {1.0, "Ends in 00:02", 1, 0},
         {2.0, "Ends in 00:01", 2, 0},
         {3.0, "Ends in 00:00", 3, 0},
         {3.75, "Ends in 00:00", 3, 0},
         {4.0, "Ends in 00:00", 4, 1},
         {8.0, "Ends in 00:00", 4, 1}});
    EXPECT_FALSE(engine::TweenManager::Get().IsTweening(remain->GetInstanceID()));
}

TEST_F(CountdownTest, AnEndAlreadyPastShowsZeroAndEndsAtTheFirstTick) {
    remain->SetString(MySystemHelper::Now().AddSeconds(-90), Over(), Update());
    Expect({{0, "00:00", 0, 0}, {0.75, "00:00", 0, 0}, {1.0, "00:00", 1, 1}, {3.0, "00:00", 1, 1}});
}

// A second countdown replaces the first; a fixed text ends it; so does the
// label's destruction.
TEST_F(CountdownTest, ANewTextOrTheEndOfTheLabelStopsTheCountdown) {
    int first = 0, second = 0;
    remain->SetString(MySystemHelper::Now().AddSeconds(60), nullptr, [&] { ++first; });
    StepTo(1.0);
    remain->SetString(MySystemHelper::Now().AddSeconds(3600), nullptr, [&] { ++second; });
    EXPECT_EQ(Text(), "01:00:00");
    StepTo(2.0);
    EXPECT_EQ(Text(), "59:59");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    remain->SetString("Sold out");
    StepTo(5.0);
    EXPECT_EQ(Text(), "Sold out");
    EXPECT_EQ(second, 1);

    remain->SetString(MySystemHelper::Now().AddSeconds(60), nullptr, [&] { ++second; });
    engine::Object::Destroy(label);
    StepTo(8.0);
    EXPECT_EQ(second, 1);
}

// The game clock jumps (a tester's offset): the next tick shows the new remainder.
TEST_F(CountdownTest, FollowsTheGameClockNotTheFrames) {
    remain->SetString(MySystemHelper::Now().AddSeconds(2 * 3600), nullptr, nullptr);
    EXPECT_EQ(Text(), "02:00:00");
    MySystemHelper::AdjustServerTime(TimeSpan(1, 30, 0));
    StepTo(1.0);
    EXPECT_EQ(Text(), "29:59");
}

}  // namespace
