/*
 * Checks the ad service against a scripted SDK: rewarded videos, interstitials, app-open ads,
 * muting and the banner height. Fill makes an ad of one format ready, a Show call puts it up, and
 * the test plays the SDK's part with EarnReward, Close or FailToPresent. The SDK's reports reach
 * the service through posted work, so results are checked after DrainPosts. The main rule under
 * test is that a caller who is waiting for an ad gets an answer once, however the showing ends.
 */
#include "support/AdFixture.h"

#include "engine/core/DateTimeFormat.h"
#include "framework/MySystemHelper.h"
#include "ui_kit/AudioHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::AdFormat;

class GoogleAdHelperTest : public spider::testing::AdFixture {};

TEST_F(GoogleAdHelperTest, ARewardedVideoTellsItsCallerExactlyOnce) {
    // The last two are the awkward ends: a video that never appears, and a reward that arrives
    // after the close was already handled.
    enum class Outcome { NoneLoaded, EarnedThenClosed, ClosedEarly, FailedToPresent, ClosedThenEarned };
    struct Case {
        const char* name;
        Outcome outcome;
        bool shown;
        bool earned;
    };
    const std::vector<Case> cases = {
        {"none loaded", Outcome::NoneLoaded, false, false},
        {"earned, then closed", Outcome::EarnedThenClosed, true, true},
        {"closed before the end", Outcome::ClosedEarly, true, false},
        {"could not be shown", Outcome::FailedToPresent, true, false},
        {"a reward reported after the close", Outcome::ClosedThenEarned, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.outcome != Outcome::NoneLoaded) Fill(AdFormat::Rewarded);
        std::vector<bool> told;
        const bool shown = ads->ShowRewardVideo([&](bool earned) { told.push_back(earned); });
        EXPECT_EQ(shown, c.shown);
        // The flag is set by the call itself, before any posted work has run.
        EXPECT_EQ(ads->Is_show_video, c.shown);
        DrainPosts();
        // Kept: the service lets go of a closed video for a new one.
        std::shared_ptr<engine::Advertisement> shownVideo = Rewarded().shared_from_this();
        engine::Advertisement& video = *shownVideo;
        switch (c.outcome) {
            case Outcome::NoneLoaded: break;
            case Outcome::EarnedThenClosed:
                sdk->EarnReward(video);
                sdk->Close(video);
                break;
            case Outcome::ClosedEarly: sdk->Close(video); break;
            case Outcome::FailedToPresent: sdk->FailToPresent(video); break;
            case Outcome::ClosedThenEarned:
                sdk->Close(video);
                // The close is handled completely before the reward is reported. The caller has
                // been told false by then, and the late reward must neither change that nor cause
                // a second call.
                DrainPosts();
                sdk->EarnReward(video);
                break;
        }
        DrainPosts();
        // Draining again gives a second answer the chance to show up, should handling the first
        // posts have queued more work.
        DrainPosts();
        // The braces make a list of one element, so this checks both the answer and that it came
        // exactly once.
        EXPECT_EQ(told, std::vector<bool>{c.earned});
        EXPECT_FALSE(ads->Is_show_video);
        // The next video is on its way, not ready yet.
        EXPECT_FALSE(ads->IsVideoAdReady());
    }
}

TEST_F(GoogleAdHelperTest, ASecondCallerWhileAVideoShowsIsToldAtOnceAndTheFirstKeepsItsAnswer) {
    Fill(AdFormat::Rewarded);
    std::vector<std::string> told;
    EXPECT_TRUE(ads->ShowRewardVideo([&](bool earned) { told.push_back(earned ? "first earned" : "first not"); }));
    EXPECT_FALSE(ads->ShowRewardVideo([&](bool earned) { told.push_back(earned ? "second earned" : "second not"); }));
    // Nothing has been drained yet: the second caller is answered inside its own call, with false,
    // and does not replace the first caller's callback.
    EXPECT_EQ(told, std::vector<std::string>{"second not"});
    sdk->EarnReward(Rewarded());
    sdk->Close(Rewarded());
    DrainPosts();
    EXPECT_EQ(told, (std::vector<std::string>{"second not", "first earned"}));
}

TEST_F(GoogleAdHelperTest, EachShowingStartsWithoutAReward) {
    std::vector<bool> told;
    Fill(AdFormat::Rewarded);
    ads->ShowRewardVideo([&](bool earned) { told.push_back(earned); });
    sdk->EarnReward(Rewarded());
    sdk->Close(Rewarded());
    DrainPosts();
    // Closing starts loading the next video, but it is not ready until it is filled again.
    Fill(AdFormat::Rewarded);
    EXPECT_TRUE(ads->IsVideoAdReady());
    ads->ShowRewardVideo([&](bool earned) { told.push_back(earned); });
    sdk->Close(Rewarded());
    DrainPosts();
    // The second video is closed without a reward. A flag left over from the first showing would
    // make this true, true.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_FALSE(ads->ShowRewardVideo(nullptr));  // no caller to tell, nothing loaded
}

TEST_F(GoogleAdHelperTest, AnInterstitialRunsItsActionOnceWhenItHasGone) {
    int closed = 0;
    // With nothing loaded the call returns false and leaves the action alone, so the caller has to
    // go on by itself. A rewarded video, in contrast, still tells its caller false.
    EXPECT_FALSE(ads->ShowInterstitialAd([&] { ++closed; }));
    Fill(AdFormat::Interstitial);
    SetToday(engine::DateTime(2024, 3, 10, 9, 30, 0));
    EXPECT_TRUE(ads->ShowInterstitialAd([&] { ++closed; }));
    EXPECT_TRUE(ads->is_Interstitial);
    // The refused action adds 100 so that running it by mistake would stand out in the count
    // below.
    EXPECT_FALSE(ads->ShowInterstitialAd([&] { closed += 100; }));
    DrainPosts();
    EXPECT_EQ(impressions, 1);
    sdk->Close(Interstitial());
    DrainPosts();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads->is_Interstitial);
    // The time of the close is kept, read from the service's clock that the test set to 9:30.
    EXPECT_EQ(ads->close_ad_time, engine::DateTime(2024, 3, 10, 9, 30, 0));
    EXPECT_EQ(Interstitial().state(), engine::Advertisement::State::Loading);  // loading the next one
}

TEST_F(GoogleAdHelperTest, AnInterstitialThatCannotBeShownStillLetsTheCallerGoOn) {
    Fill(AdFormat::Interstitial);
    int closed = 0;
    EXPECT_TRUE(ads->ShowInterstitialAd([&] { ++closed; }));
    // The showing was accepted, so the caller is waiting for its action. It must run on failure
    // too, or the game would not go on.
    sdk->FailToPresent(Interstitial());
    DrainPosts();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads->is_Interstitial);
    // No ad was seen, so the close time keeps its default value.
    EXPECT_EQ(ads->close_ad_time, engine::DateTime());
}

TEST_F(GoogleAdHelperTest, TheFirstAdvertisingDayIsStoredOnce) {
    EXPECT_EQ(Record().open_ad_time, "2024-03-10T09:00:00");
    EXPECT_EQ(ads->open_ad_time, engine::DateTime(2024, 3, 10, 9, 0, 0));
    SetToday(engine::DateTime(2024, 3, 12, 8, 0, 0));
    // Initializing again two days later renews the time held in memory but must not overwrite the
    // first day in the record.
    ads->Initialize(nullptr);
    EXPECT_EQ(Record().open_ad_time, "2024-03-10T09:00:00");
    EXPECT_EQ(ads->open_ad_time, engine::DateTime(2024, 3, 12, 8, 0, 0));
}

TEST_F(GoogleAdHelperTest, TheAdsFollowTheGameSoundSetting) {
    EXPECT_FALSE(sdk->applicationMuted());
    Tarnwick::Helpers::AudioHelper::GetSound()->SetMuteVolume(true);
    // This call hands the current sound setting on to the SDK, so it is made after each change of
    // the setting.
    ads->IsMuteVolume();
    EXPECT_TRUE(sdk->applicationMuted());
    Tarnwick::Helpers::AudioHelper::GetSound()->SetMuteVolume(false);
    ads->IsMuteVolume();
    EXPECT_FALSE(sdk->applicationMuted());
}

TEST_F(GoogleAdHelperTest, AnAppOpenAdShowsOnlyWhenLoadedAndNoneIsShowing) {
    auto& manager = AppOpenAdManager::Instance();
    manager.ShowAdIfAvailable();
    // Nothing is loaded, so the request is dropped and the time is still the 9:00 from
    // initialization.
    EXPECT_EQ(ads->open_ad_time, engine::DateTime(2024, 3, 10, 9, 0, 0));
    Fill(AdFormat::AppOpen);
    SetToday(engine::DateTime(2024, 3, 10, 10, 0, 0));
    manager.ShowAdIfAvailable();
    DrainPosts();
    EXPECT_TRUE(manager.isShowingAd);
    EXPECT_EQ(ads->open_ad_time, engine::DateTime(2024, 3, 10, 10, 0, 0));
    // Five minutes later the ad is still up. The second request must not count as a new showing,
    // so the time stays at 10:00.
    SetToday(engine::DateTime(2024, 3, 10, 10, 5, 0));
    manager.ShowAdIfAvailable();
    EXPECT_EQ(ads->open_ad_time, engine::DateTime(2024, 3, 10, 10, 0, 0));
    sdk->Close(sdk->Newest(AdFormat::AppOpen));
    DrainPosts();
    EXPECT_FALSE(manager.isShowingAd);
    EXPECT_FALSE(manager.IsAdAvailable());  // the next one is loading
}

TEST(GoogleAdHelperHeightTest, TheBannerHeightIsGivenInReferenceUnits) {
    struct Case {
        float pixels;
        int width, height;
        float expected;
    };
    const std::vector<Case> cases = {
        {100, 1080, 2340, 100},    // taller than 9:16: the width decides
        {100, 2160, 3840, 50},     // exactly 9:16: the width decides
        {100, 1536, 2048, 93.75f}, // wider than 9:16: the height decides
        {100, 1200, 1920, 100},
        {90, 720, 1280, 135},
        {100, 0, 1920, 0},
    };
    // The reference size is 1080 by 1920. When the width decides, the result is pixels * 1080 /
    // width: 100 * 1080 / 2160 = 50 and 90 * 1080 / 720 = 135. When the height decides, it is
    // pixels * 1920 / height: 100 * 1920 / 2048 = 93.75. A width of 0 gives 0 instead of a
    // division by zero.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GoogleAdHelper::HeightInReference(c.pixels, c.width, c.height), c.expected)
            << c.width << "x" << c.height;
}

// No banner has been filled here, so there is no height to reserve.
TEST_F(GoogleAdHelperTest, WithoutABannerTheHeightIsZero) { EXPECT_EQ(ads->GetHeightInPixels(), 0); }

}  // namespace
