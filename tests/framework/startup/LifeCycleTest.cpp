// The application object's life cycle: repeated pause reports reach the
// hooks once, the record is written on the way out, and the app-open
// advertisement rule decides on the way back.
#include "support/AdFixture.h"

#include "framework/PlayerPrefsHelper.h"
#include "framework/Program.h"
#include "framework/SolitaireApp.h"
#include "menus/StatisticsHelper.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using spider::testing::AdFixture;

// The hooks as they are called, with the seconds away.
class RecordingProgram : public Tarnwick::Program {
public:
    // Must be set before the first Step, which leads to OnAppStart; the hooks use it without a
    // null check.
    std::vector<std::string>* calls = nullptr;
    void OnAppStart() override { calls->push_back("start"); }
    void OnAppResume() override { calls->push_back("resume"); }
    void OnAppActive(float leave_second) override {
        char text[32];
        // Two decimals turn the time into stable text, so the whole life cycle can be compared as
        // one list of strings.
        std::snprintf(text, sizeof text, "active %.2f", leave_second);
        calls->push_back(text);
    }
    void OnAppExit() override { calls->push_back("exit"); }
};

// The game's application object without its start-up sequence.
class QuietApp : public SolitaireApp {
public:
    // Overridden empty so that the tests reach the pause, quit and advertisement code without
    // running the game's start.
    void OnAppStart() override {}
};

class LifeCycle : public AdFixture {
protected:
    template <typename T>
    T* Make() {
        // The frame after the component is added lets the application start before the test goes
        // on.
        T* app = engine::GameObject::Create("Marrowfen")->AddComponent<T>();
        Step(0.01);
        return app;
    }
    // Frames of 0.5 s of real time.
    void Wait(double seconds) {
        // Lengths are rounded up to whole frames: 2.5 s is five frames. The 1e-9 keeps a rounding
        // error in the sum from adding one more.
        for (double t = 0; t + 1e-9 < seconds; t += 0.5) Step(0.5);
    }
    // Reads the stored text, not the record in memory, so a change shows up here only after it has
    // been written.
    std::string StoredRecord() { return Tarnwick::Helpers::PlayerPrefsHelper::GetString(GameData::string_game_data); }
    void Pause(bool paused) { world->SendApplicationPause(paused); }
};

TEST_F(LifeCycle, EachPauseAndReturnReachesTheHooksOnceWithTheSecondsAway) {
    std::vector<std::string> calls;
    auto* app = engine::GameObject::Create("Marrowfen")->AddComponent<RecordingProgram>();
    app->calls = &calls;
    Step(0.01);
    // A return before any pause is no change.
    Pause(false);
    Wait(1);
    // The repeated reports follow without a frame between them, and each pair must count as one
    // change.
    Pause(true);
    Pause(true);
    Wait(3);
    Pause(false);
    Pause(false);
    // Time spent in the foreground. It must not enter the next "active" value, which is 2.50 and
    // not 8.50.
    Wait(6);
    Pause(true);
    Wait(2.5);
    Pause(false);
    world->SendApplicationQuit();
    // The early return, the second pause and the second return leave no entry. On a real return,
    // resume comes before active.
    const std::vector<std::string> expected = {"start", "resume", "active 3.00", "resume", "active 2.50", "exit"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(Tarnwick::Program::Get(), app);
}

TEST_F(LifeCycle, TheRecordIsWrittenOnceOnTheWayOutAndAgainAtQuit) {
    Make<QuietApp>();
    Record().string_play_data = "first";
    Pause(true);
    // The quotes are part of the search, so it matches a whole JSON string value.
    EXPECT_NE(StoredRecord().find("\"first\""), std::string::npos);
    // The same pause reported again writes nothing.
    Record().string_play_data = "second";
    Pause(true);
    EXPECT_EQ(StoredRecord().find("\"second\""), std::string::npos);
    // Nor does the way back.
    Pause(false);
    EXPECT_EQ(StoredRecord().find("\"second\""), std::string::npos);
    // Sent while the application is not paused, so this write comes from the quit itself.
    world->SendApplicationQuit();
    EXPECT_NE(StoredRecord().find("\"second\""), std::string::npos);
}

TEST_F(LifeCycle, AReturnReportedTwiceAsksForOneAppOpenAdvertisement) {
    // The day before the tests' present time, which together with the one win below meets the
    // rule's conditions on first start and wins.
    Record().open_app_time = "2024-03-09T08:00:00";
    Record().gameType = GameType::Simple;
    StatisticsHelper::LevelCompleted(SolitaireResult{});
    Fill(engine::AdFormat::AppOpen);
    Make<QuietApp>();
    // An advertisement needs 60 s since the last one was shown.
    Wait(60);
    Pause(true);
    Pause(false);
    // The advertisement appears 0.1 s after the return, not within the call.
    Step(0.1);
    ASSERT_TRUE(sdk->Newest(engine::AdFormat::AppOpen).IsShowing());
    sdk->Close(sdk->Newest(engine::AdFormat::AppOpen));
    DrainPosts();
    // A new advertisement is made ready; without it the last check would pass merely because there
    // was nothing to show.
    Fill(engine::AdFormat::AppOpen);
    // Past the rule's waits: only the repeated report stands between it and another.
    Wait(61);
    Pause(false);
    Step(0.1);
    EXPECT_FALSE(sdk->Newest(engine::AdFormat::AppOpen).IsShowing());
}

// The app-open advertisement rule, one case a line. Now is 2024-03-10 09:00.
enum class Busy { None, Interstitial, Rate, Video };
struct OpenAdCase {
    const char* what;
    const char* firstStart;
    int wins;
    // Seconds before the present time, turned into time stamps by the test.
    double sinceShown, sinceClosed;
    Busy busy;
    bool shown;
};

// Found by GoogleTest through the argument's type, so a failure prints the case's description
// instead of its raw bytes.
void PrintTo(const OpenAdCase& c, std::ostream* out) { *out << c.what; }

class OpenAdRule : public LifeCycle, public ::testing::WithParamInterface<OpenAdCase> {};

TEST_P(OpenAdRule, DecidesOnTheWayBack) {
    const OpenAdCase& c = GetParam();
    Record().open_app_time = c.firstStart;
    Record().gameType = GameType::Simple;
    // Each call records one won game; gameType is set beforehand.
    for (int i = 0; i < c.wins; ++i) StatisticsHelper::LevelCompleted(SolitaireResult{});
    Fill(engine::AdFormat::AppOpen);
    auto* app = Make<QuietApp>();
    // Read once, so that both stamps below are measured from the same moment.
    const engine::DateTime now = MySystemHelper::Now();
    ads->open_ad_time = now.AddSeconds(-c.sinceShown);
    ads->close_ad_time = now.AddSeconds(-c.sinceClosed);
    // At most one of the three flags is set, as a case has a single Busy value.
    ads->is_Interstitial = c.busy == Busy::Interstitial;
    ads->is_rate = c.busy == Busy::Rate;
    ads->Is_show_video = c.busy == Busy::Video;
    app->check_open_ad();
    // Half of the 0.1 s delay. No case may show anything yet, even one that meets every rule.
    Step(0.05);
    EXPECT_FALSE(sdk->Newest(engine::AdFormat::AppOpen).IsShowing()) << "shown before 0.1 s";
    Step(0.05);
    EXPECT_EQ(sdk->Newest(engine::AdFormat::AppOpen).IsShowing(), c.shown);
}

// Each refused case breaks one rule and meets the others, so a failure points at that rule. The
// limits are inclusive: 60 s since shown and 10 s since closed pass, 59 s and 9.9 s do not. The
// first start is judged by calendar day, not by hours: 23:59:59 yesterday is about nine hours back
// and passes, while 00:00:01 today is refused. A date that cannot be read counts against showing.
INSTANTIATE_TEST_SUITE_P(
    LifeCycle, OpenAdRule,
    ::testing::Values(OpenAdCase{"every rule met", "2024-03-09T08:00:00", 1, 60, 10, Busy::None, true},
                      OpenAdCase{"first start today, just after midnight", "2024-03-10T00:00:01", 1, 60, 10, Busy::None, false},
                      OpenAdCase{"first start an hour ago", "2024-03-10T08:00:00", 3, 600, 600, Busy::None, false},
                      OpenAdCase{"first start late yesterday", "2024-03-09T23:59:59", 1, 60, 10, Busy::None, true},
                      OpenAdCase{"first start in a culture's general form", "3/9/2024 11:59:59 PM", 1, 60, 10, Busy::None, true},
                      OpenAdCase{"first start that does not read", "yesterday", 1, 600, 600, Busy::None, false},
                      OpenAdCase{"no game won yet", "2024-03-01T08:00:00", 0, 600, 600, Busy::None, false},
                      OpenAdCase{"shown 59 s ago", "2024-03-01T08:00:00", 1, 59, 600, Busy::None, false},
                      OpenAdCase{"closed 9.9 s ago", "2024-03-01T08:00:00", 1, 600, 9.9, Busy::None, false},
                      OpenAdCase{"an interstitial on screen", "2024-03-01T08:00:00", 1, 600, 600, Busy::Interstitial, false},
                      OpenAdCase{"the rating flow under way", "2024-03-01T08:00:00", 1, 600, 600, Busy::Rate, false},
                      OpenAdCase{"a video on screen", "2024-03-01T08:00:00", 1, 600, 600, Busy::Video, false}),
    [](const ::testing::TestParamInfo<OpenAdCase>& param) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "closed 9.9 s ago" becomes
        // closed_9_9_s_ago. Descriptions must stay distinct after this. The cast is needed because
        // isalnum is undefined for negative char values.
        for (const char* p = param.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}  // namespace
