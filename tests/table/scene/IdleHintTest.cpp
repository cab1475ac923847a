// The idle hint: after 5, 5, 7, 11 and then 15 s without a touch, held back
// by a touch and by a screen over the table.
#include "PlaySceneFixture.h"

#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "table_aids/BottomUI.h"

#include <cmath>

namespace spider::test {
namespace {

class IdleHintTest : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        Open();
        RunTo(3);
    }
    // The instants (seconds from now, in frames of 1/8 s, which sum exactly)
    // at which an idle hint is asked for over `seconds`; `during(t)` runs
    // before the frame that ends at t.
    std::vector<double> HintsOver(double seconds, const std::function<void(double)>& during = {}) {
        constexpr double kFrame = 0.125;
        std::vector<double> at;
        scene->HintTime = 0;
        for (int frame = 1; frame * kFrame <= seconds; ++frame) {
            const float before = scene->HintTime;
            if (during) during(frame * kFrame);
            Step(kFrame);
            // A hint starts the count again from nothing; so does a touch.
            const bool touched = engine::Input::Of(*world).GetMouseButton(0);
            if (before > 0 && scene->HintTime == 0 && !touched) at.push_back(frame * kFrame);
        }
        return at;
    }
};

TEST_F(IdleHintTest, IntervalsGrowFromFiveToFifteenSeconds) {
    struct Case {
        int stored;
        std::vector<double> hints;
        int storedAfter;
    };
    const Case cases[] = {
        {5, {5, 10, 17, 28, 43, 58}, 17},  // a fresh record: 5, 5, 7, 11, then 15
        {3, {5, 10, 15, 24, 39, 54}, 15},  // below 5 waits 5, and grows from where it is
        {40, {15, 30, 45, 60}, 40},        // above 15 waits 15, and no longer grows
    };
    // Each hint is tapped away as soon as it shows: the wait counts from there.
    const auto tapAway = [this](double) {
        if (scene->bottomUI) scene->bottomUI->HideHint();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Record().hintIntervalTime = c.stored;
        scene->hintTime = 0;
        EXPECT_EQ(HintsOver(60, tapAway), c.hints);
        EXPECT_EQ(Record().hintIntervalTime, c.storedAfter);
    }
}

TEST_F(IdleHintTest, ATouchStartsTheWaitAgain) {
    engine::Input& input = engine::Input::Of(*world);
    // The button held on the empty table through the frames from 3 s to 8 s
    // (not on a bar button, whose screen would hold the hint back): the first
    // hint comes 5 s after.
    const engine::Vector2 emptyTable{540, 1150};
    const auto hints = HintsOver(20, [&](double t) {
        if (t == 3.0) input.QueuePointerDown(emptyTable);
        if (t == 8.125) input.QueuePointerUp(emptyTable);
    });
    ASSERT_FALSE(hints.empty());
    EXPECT_EQ(hints.front(), 13.0);
}

TEST_F(IdleHintTest, NoHintWhileAScreenIsOverTheTableOrAutoHintIsOff) {
    scene->EscClick();
    ASSERT_EQ(Tarnwick::ScenesManager::MySceneManager::GetDefault()->SceneCount(), 2);
    EXPECT_TRUE(HintsOver(20).empty());
    EXPECT_EQ(scene->HintTime, 0.0f);
    Tarnwick::ScenesManager::MySceneManager::GetDefault()->Close();
    RunTo(4);
    Record().IsAutoHint = false;
    EXPECT_TRUE(HintsOver(20).empty());
}

}  // namespace
}  // namespace spider::test
