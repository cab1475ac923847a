// The no-move offer: its message and buttons, the way to the wand offer,
// the replay of the same deal with or without an interstitial first, and
// going on.
#include "WandSceneFixture.h"

#include "framework/MySceneManager.h"
#include "framework/MySystemHelper.h"
#include "menus/StatisticsHelper.h"
#include "table_aids/MagicScene.h"
#include "table_aids/NoMove.h"
#include "ui_kit/LocalizationHelper.h"

#include "engine/ui/canvas/Text.h"

#include <algorithm>

namespace spider::test {
namespace {

using Tarnwick::ScenesManager::MySceneManager;

// Drives the no-move popup over a dealt table and reads the outcome from the record, the scene
// stack and the ad SDK's log. OpenOffer puts the popup up and lets time pass, Press answers it,
// and Top, Cards or Identities show what the press left behind. Checks made straight after a press
// cover what it does at once; those after RunTo cover what comes later. The gated replay needs
// OpenTheAdGate first.
class NoMoveTest : public WandAdsFixture {
protected:
    // RunTo takes an absolute time, hence Since() + 0.6. ASSERT_NE needs a void function, so a
    // failed popup is recorded with EXPECT_NE and returned as null.
    NoMove* OpenOffer(int magicNumber) {
        auto* offer = MySceneManager::GetDefault()->Popup<NoMove>(NoMove::kTemplateName);
        EXPECT_NE(offer, nullptr);
        if (!offer) return nullptr;
        offer->OnStartNoMove(magicNumber);
        RunTo(Since() + 0.6);
        return offer;
    }
    // Null when a scene of another type is on top, which is how a closed offer is recognised.
    template <typename T>
    T* Top() const {
        return dynamic_cast<T*>(MySceneManager::GetDefault()->GetTopScene());
    }
    bool MagicShown(NoMove* offer) const {
        return offer->transform()->Find(NoMove::kMagicButton)->gameObject()->activeSelf();
    }
    // Keeps only the identity of each card, so two deals compare equal whatever the face, pile or
    // links of their cards.
    std::vector<int> Identities() const {
        std::vector<int> out;
        for (const auto& [identity, face, pile, parent, child] : Cards()) out.push_back(identity);
        return out;
    }
    // A won game before, a video loaded, the last interstitial long ago.
    void OpenTheAdGate() {
        Record().statistics_datas.emplace();
        StatisticsHelper::UpdateStatistics();
        (*Record().statistics_datas)[1].win_number_logic = 1;
        Fill(engine::AdFormat::Rewarded);
        Fill(engine::AdFormat::Interstitial);
        ads->level_complete_ad_time = MySystemHelper::Now().AddMinutes(-2);
        ads->close_ad_time = MySystemHelper::Now().AddMinutes(-2);
    }
};

// The row with a video comes last: nothing in the loop unloads it, so a row after it would no
// longer be without one. The wand count reaches the offer as OnStartNoMove's argument.
TEST_F(NoMoveTest, TheMagicButtonShowsWithAStoredWandOrALoadedVideo) {
    struct Case {
        int wands;
        bool video;
        bool shown;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, false, true}, Case{0, true, true}}) {
        SCOPED_TRACE(std::to_string(c.wands) + (c.video ? " video" : ""));
        if (c.video) Fill(engine::AdFormat::Rewarded);
        NoMove* offer = OpenOffer(c.wands);
        EXPECT_EQ(MagicShown(offer), c.shown);
        const auto strings = Tarnwick::Localization::LocalizationHelper::Get();
        const auto* content = offer->transform()->Find(NoMove::kContent)->gameObject()->GetComponent<engine::Text>();
        EXPECT_EQ(content->text(), strings->GetString("No_Good_Move", ""));
        ASSERT_TRUE(Press(offer->transform(), NoMove::kCloseButton));
        RunTo(Since() + 0.3);
        EXPECT_EQ(Top<NoMove>(), nullptr);
    }
}

TEST_F(NoMoveTest, TheMagicButtonOpensTheWandOffer) {
    Record().magicCount = 1;
    NoMove* offer = OpenOffer(1);
    const auto cards = Cards();
    ASSERT_TRUE(Press(offer->transform(), NoMove::kMagicButton));
    RunTo(Since() + 0.6);
    auto* wandOffer = Top<MagicScene>();
    ASSERT_NE(wandOffer, nullptr);
    EXPECT_TRUE(wandOffer->transform()->Find(MagicScene::kFreeButton)->gameObject()->activeSelf());
    // A count of 3 would mean that the no-move offer had stayed open under the wand offer.
    EXPECT_EQ(MySceneManager::GetDefault()->SceneCount(), 2);  // the table and the wand offer
    // Compares face, pile and links as well as identity: opening the wand offer must change
    // nothing on the table.
    EXPECT_EQ(Cards(), cards);
}

TEST_F(NoMoveTest, AReplayBeforeAnyWinDealsTheSameGameAtOnce) {
    const auto dealt = Identities();
    const int game = scene->gameNumber;
    // Stands for moves made, so that the replay counts as a new play.
    Record().gameStepNumber = 3;
    const int played = Record().play_number;
    NoMove* offer = OpenOffer(0);
    ASSERT_TRUE(Press(offer->transform(), NoMove::kReplayButton));
    // Checked before any frame runs, so the new game must start within the press itself.
    EXPECT_EQ(scene->gameNumber, game + 1);
    EXPECT_EQ(Record().play_number, played + 1);
    RunTo(Since() + 4);
    EXPECT_EQ(Identities(), dealt);
    EXPECT_TRUE(std::none_of(sdk->Log().begin(), sdk->Log().end(),
                             [](const std::string& line) { return line.starts_with("show interstitial"); }));
    // With no move made, the game is not counted again.
    offer = OpenOffer(0);
    ASSERT_TRUE(Press(offer->transform(), NoMove::kReplayButton));
    EXPECT_EQ(Record().play_number, played + 1);
}

TEST_F(NoMoveTest, AReplayThroughTheAdGateDealsAsTheInterstitialIsAskedFor) {
    OpenTheAdGate();
    const int game = scene->gameNumber;
    NoMove* offer = OpenOffer(0);
    ASSERT_TRUE(Press(offer->transform(), NoMove::kReplayButton));
    const double pressed = Since();
    EXPECT_EQ(scene->gameNumber, game);
    // The gate setup put this time two minutes back, so an age under a second shows that the press
    // itself renewed it, before the deal.
    EXPECT_LT((MySystemHelper::Now() - ads->level_complete_ad_time).totalSeconds(), 1.0);
    // The checks at 0.15 s and 0.25 s bracket the delay between the press and the deal.
    RunTo(pressed + 0.15);
    EXPECT_EQ(scene->gameNumber, game);
    RunTo(pressed + 0.25);
    EXPECT_EQ(scene->gameNumber, game + 1);
    EXPECT_TRUE(std::any_of(sdk->Log().begin(), sdk->Log().end(),
                            [](const std::string& line) { return line.starts_with("show interstitial"); }));
    // Within a minute of that interstitial the next replay deals at once.
    sdk->Close(sdk->Newest(engine::AdFormat::Interstitial));
    DrainPosts();
    // Moves the ad's close back a minute, so that only the recent level ad time holds the next
    // interstitial back. Set after the drain, so that handling the close cannot overwrite it.
    ads->close_ad_time = MySystemHelper::Now().AddMinutes(-1);
    offer = OpenOffer(0);
    ASSERT_TRUE(Press(offer->transform(), NoMove::kReplayButton));
    EXPECT_EQ(scene->gameNumber, game + 2);
}

}  // namespace
}  // namespace spider::test
