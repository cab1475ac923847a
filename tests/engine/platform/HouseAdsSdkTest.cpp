#include "engine/core/MainThreadQueue.h"
#include "engine/platform/phone/AdPresenter.h"
#include "engine/platform/phone/HouseAdsSdk.h"
#include "engine/platform/phone/ScriptedAdsSdk.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Steps the stand-in frame by frame on a manual clock and records every
// report with the time at which the game got it.
class HouseAdsTest : public ::testing::Test {
protected:
    // The handlers capture the fixture, so an ad must not report after the fixture is gone. Each
    // one writes to the same list, which makes the order of different reports checkable.
    std::shared_ptr<Advertisement> Make(AdFormat format) {
        auto ad = sdk->CreateAd(format, "unit");
        ad->events.OnAdLoaded = [this] { Record("loaded"); };
        ad->events.OnAdFailedToLoad = [this](const AdError& e) { Record("failed to load: " + e.message); };
        ad->events.OnAdPresented = [this] { Record("presented"); };
        ad->events.OnAdFailedToPresent = [this](const AdError&) { Record("failed to present"); };
        ad->events.OnAdClosed = [this] { Record("closed"); };
        ad->events.OnUserEarnedReward = [this](const AdReward&) { Record("earned"); };
        ad->events.OnAdImpressionRecorded = [this] { Record("impression"); };
        ad->events.OnAdPaid = [this](const AdValue& v) { Record("paid " + std::to_string(v.valueMicros)); };
        return ad;
    }
    void Record(const std::string& what) { events.push_back(Stamp() + " " + what); }
    std::string Stamp() const {
        char text[16];
        // One decimal matches the frame length and hides the rounding error that builds up in
        // `now`, so stamps compare as plain text.
        std::snprintf(text, sizeof text, "%.1f", now);
        return text;
    }
    // Frames of 0.1 s up to `until`.
    void RunTo(double until) {
        // The tolerance absorbs that error: ten additions of 0.1 give slightly less than 1.0, and
        // a bare comparison would then run an eleventh frame.
        while (now < until - 1e-9) {
            now += 0.1;
            sdk->Update(0.1);
            queue.Drain();
        }
    }

    MainThreadQueue queue;
    HeadlessAdPresenter presenter;
    // Declared after the queue and presenter so that it is destroyed before them; on its way out
    // it still takes its panel off the presenter.
    std::unique_ptr<HouseAdsSdk> sdk = std::make_unique<HouseAdsSdk>(queue, presenter);
    std::vector<std::string> events;
    double now = 0;
};

TEST_F(HouseAdsTest, InterstitialLoadsAfterHalfASecondAndClosesOnlyAfterThree) {
    auto ad = Make(AdFormat::Interstitial);
    ad->Load();
    RunTo(0.4);
    EXPECT_FALSE(ad->IsLoaded());
    RunTo(0.5);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(events, (std::vector<std::string>{"0.5 loaded"}));

    ad->Show();
    EXPECT_TRUE(presenter.panelVisible());
    EXPECT_FALSE(presenter.closeButtonVisible());
    // Only the queue is drained and no time passes, so the reports of showing keep the stamp 0.5.
    queue.Drain();
    EXPECT_EQ(events, (std::vector<std::string>{"0.5 loaded", "0.5 presented", "0.5 impression", "0.5 paid 0"}));

    RunTo(3.4);
    EXPECT_FALSE(presenter.PressClose()) << "no close button before 3 s";
    // At 3.4 the ad has been up for 2.9 s. Going straight to the SDK must be refused too, not just
    // the presenter's hidden button.
    sdk->PressClose();
    queue.Drain();
    EXPECT_TRUE(ad->IsShowing());
    RunTo(3.5);
    EXPECT_TRUE(presenter.closeButtonVisible());
    EXPECT_TRUE(presenter.PressClose());
    queue.Drain();
    EXPECT_FALSE(presenter.panelVisible());
    EXPECT_EQ(events.back(), "3.5 closed");
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad must be loaded again";
}

TEST_F(HouseAdsTest, RewardedVideoCountsDownAndEarnsAtFiveSeconds) {
    auto ad = Make(AdFormat::Rewarded);
    ad->Load();
    RunTo(0.5);
    ad->Show();
    // The countdown runs from the moment of showing, 0.5, so the reward is due at 5.5 and the loop
    // ends at 6.0.
    const double start = now;
    std::vector<std::string> countdown;
    while (now < start + 5.5 - 1e-9) {
        // Sampled before each frame and stored only when the text changes, so ten equal readings
        // of "5" become one entry. The final empty text means the countdown is over.
        if (countdown.empty() || countdown.back() != presenter.countdown()) countdown.push_back(presenter.countdown());
        RunTo(now + 0.1);
    }
    EXPECT_EQ(countdown, (std::vector<std::string>{"5", "4", "3", "2", "1", ""}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "5.5 earned"), 1) << "earned exactly once, 5 s after showing";
    presenter.PressClose();
    queue.Drain();
    EXPECT_EQ(events.back(), "6.0 closed");
    // Searches for the word at whatever time, since the count above would miss a second reward
    // with a different stamp.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.find("earned") != std::string::npos; }), 1);
}

TEST_F(HouseAdsTest, ClosingARewardedVideoEarlyGivesNoReward) {
    auto ad = Make(AdFormat::Rewarded);
    ad->Load();
    RunTo(0.5);
    ad->Show();
    RunTo(2.0);
    EXPECT_FALSE(presenter.PressClose());
    RunTo(4.5);  // 4 s into the video: the close button is there, the reward is not yet
    ASSERT_TRUE(presenter.PressClose());
    queue.Drain();
    // Runs well past 5.5, when the reward would have come, to show that closing cancelled it.
    RunTo(10);
    EXPECT_EQ(events.back(), "4.5 closed");
    EXPECT_EQ(std::find_if(events.begin(), events.end(), [](const std::string& e) { return e.find("earned") != std::string::npos; }),
              events.end());
}

TEST_F(HouseAdsTest, NoFillFailsEveryLoad) {
    // Must come before `Make`, since an ad belongs to the SDK that created it.
    sdk = std::make_unique<HouseAdsSdk>(queue, presenter, HouseAdsSdk::Fill::None);
    auto ad = Make(AdFormat::Rewarded);
    ad->Load();
    RunTo(0.5);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(events, (std::vector<std::string>{"0.5 failed to load: No fill."}));
    // Showing an ad that never loaded is reported as a failure through the queue and puts up no
    // panel.
    ad->Show();
    queue.Drain();
    EXPECT_EQ(events.back(), "0.5 failed to present");
    EXPECT_FALSE(presenter.panelVisible());
}

TEST_F(HouseAdsTest, ReportsNeverArriveInsideTheCall) {
    auto ad = Make(AdFormat::Interstitial);
    ad->Load();
    // Steps the SDK by hand because `RunTo` drains the queue after each frame and would hide the
    // delay.
    now = 0.5;
    sdk->Update(0.5);
    EXPECT_TRUE(events.empty()) << "reports wait for the main-thread queue";
    queue.Drain();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(HouseAdsTest, DestroyTakesTheAdDownAndSilencesIt) {
    auto ad = Make(AdFormat::AppOpen);
    ad->Load();
    RunTo(0.5);
    ad->Show();
    // Called before any drain, so the reports of showing are still queued and must be dropped
    // there.
    ad->Destroy();
    RunTo(4);
    EXPECT_FALSE(presenter.panelVisible());
    EXPECT_EQ(events, (std::vector<std::string>{"0.5 loaded"})) << "the presented report was dropped";
    ad.reset();
    RunTo(5);  // nothing refers to the freed ad
}

TEST_F(HouseAdsTest, DestroyingTheSdkTakesItsPanelDown) {
    auto ad = Make(AdFormat::Interstitial);
    ad->Load();
    RunTo(0.5);
    ad->Show();
    RunTo(3.5);
    ASSERT_TRUE(presenter.closeButtonVisible());
    // The test still holds the ad and the close button is up, so both outlive the SDK for a
    // moment.
    sdk.reset();
    EXPECT_FALSE(presenter.panelVisible());
    EXPECT_FALSE(presenter.PressClose()) << "the close button must not call into the destroyed SDK";
}

TEST_F(HouseAdsTest, BannersShowNothingAndHaveNoHeight) {
    auto banner = Make(AdFormat::Banner);
    banner->Load();
    RunTo(0.5);
    banner->Show();
    queue.Drain();
    EXPECT_FALSE(presenter.panelVisible());
    EXPECT_EQ(sdk->BannerHeightPixels(), 0.0f);
    // Entry 0 is the load report; a banner still reports being presented although nothing is
    // drawn.
    EXPECT_EQ(events[1], "0.5 presented");
}

TEST(HeadlessAdPresenter, AutoCloseEndsTheAdWhenTheButtonAppears) {
    MainThreadQueue queue;
    HeadlessAdPresenter presenter(true);
    HouseAdsSdk sdk(queue, presenter);
    auto ad = sdk.CreateAd(AdFormat::Interstitial, "u");
    bool closed = false;
    ad->events.OnAdClosed = [&] { closed = true; };
    ad->Load();
    sdk.Update(0.5);
    ad->Show();
    // Stops just short of the 3 s at which the button appears; the next 0.1 s reaches it and the
    // presenter presses it.
    sdk.Update(2.9);
    queue.Drain();
    EXPECT_FALSE(closed);
    sdk.Update(0.1);
    queue.Drain();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(presenter.panelVisible());
}

TEST(ScriptedAdsSdk, NothingHappensUntilTheTestSaysSo) {
    MainThreadQueue queue;
    ScriptedAdsSdk sdk(queue);
    auto ad = sdk.CreateAd(AdFormat::Rewarded, "video");
    std::vector<std::string> got;
    ad->events.OnAdLoaded = [&] { got.push_back("loaded"); };
    ad->events.OnUserEarnedReward = [&](const AdReward&) { got.push_back("earned"); };
    ad->events.OnAdClosed = [&] { got.push_back("closed"); };
    ad->Load();
    // Draining after `Load` proves that no report was queued, rather than one merely waiting.
    queue.Drain();
    EXPECT_TRUE(got.empty());
    sdk.CompleteLoads(AdFormat::Rewarded);
    ad->Show();
    sdk.EarnReward(*ad);
    sdk.Close(*ad);
    queue.Drain();
    EXPECT_EQ(got, (std::vector<std::string>{"loaded", "earned", "closed"}));
    // The log holds the game's requests in order, with format and unit name; steps made by the
    // test itself are not in it.
    EXPECT_EQ(sdk.Log(), (std::vector<std::string>{"load rewarded video", "show rewarded video"}));
}

}  // namespace
