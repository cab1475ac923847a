// The wand offer: the one button its rules show, and what each use gives,
// takes and leaves open.
#include "WandSceneFixture.h"

#include "framework/MySceneManager.h"
#include "menus/MessageScene.h"
#include "progression/BoosterHelper.h"
#include "table_aids/MagicScene.h"
#include "ui_kit/LocalizationHelper.h"

#include "engine/ui/canvas/Text.h"

namespace spider::test {
namespace {

using Tarnwick::ScenesManager::MySceneManager;

// The spades whole in the columns, one of them face down.
constexpr const char* kWandRun = "13: #Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: As 9h";

// The helpers look the offer up in the scene stack on each call and keep no pointer to it. Once
// the offer has closed, they report nothing shown and nothing pressed.
class WandOfferTest : public WandAdsFixture {
protected:
    void SetUp() override {
        WandAdsFixture::SetUp();
        Record().magicCount = 0;  // a new player's first wand is spent
    }
    // RecordBooster takes a change, not a total, so the difference from the current balance is
    // passed: going from 150 to 40 records -110.
    void SetCoins(int coins) {
        BoosterHelper::RecordBooster(BoosterHelper::booster_coins,
                                     coins - BoosterHelper::GetBoosterNumber(BoosterHelper::booster_coins), false);
    }
    // Returns null if the popup could not be made. The check is an EXPECT because an ASSERT cannot
    // be used in a function that returns a value.
    MagicScene* OpenOffer() {
        auto* offer = MySceneManager::GetDefault()->Popup<MagicScene>(MagicScene::kTemplateName);
        EXPECT_NE(offer, nullptr);
        if (offer) offer->StartMessage();
        RunTo(Since() + 0.6);  // opened
        return offer;
    }
    // Reads the button's own active flag. False when no offer is open; otherwise the path must
    // exist in the offer.
    bool Open(const char* path) const {
        auto* offer = Offer();
        return offer && offer->transform()->Find(path)->gameObject()->activeSelf();
    }
    // Searches the whole stack, not just its top, because a notice may lie over the offer.
    MagicScene* Offer() const {
        for (auto* s : MySceneManager::GetDefault()->GetScenes())
            if (auto* offer = dynamic_cast<MagicScene*>(s)) return offer;
        return nullptr;
    }
    // Joins the names of all visible buttons, always in the order free, coin, video. Two buttons
    // at once would give "free coin", so comparing with a single name also proves that the others
    // are hidden.
    std::string Shows() const {
        std::string out;
        for (const auto& [path, name] : {std::pair{MagicScene::kFreeButton, "free"}, std::pair{MagicScene::kCoinButton, "coin"},
                                         std::pair{MagicScene::kVideoButton, "video"}})
            if (Open(path)) out += std::string(out.empty() ? "" : " ") + name;
        return out;
    }
    bool PressOffer(const char* path) { return Offer() && Press(Offer()->transform(), path); }
    // Long enough for the wand to land.
    void RunWand() { RunTo(Since() + 4); }
};

// A stored wand comes first, whatever else holds: 1, 5, 1000 is free. Without one, coins need two
// or more paid wands this game and a balance of at least 100, so 0, 2, 100 shows coin while 0, 2,
// 99 and 0, 1, 500 both fall back to video.
TEST_F(WandOfferTest, ExactlyOneButtonShowsByTheFirstRuleThatHolds) {
    struct Case {
        int magicCount, paidThisGame, coins;
        const char* shows;
    };
    const Case cases[] = {
        {2, 0, 0, "free"},  {1, 5, 1000, "free"}, {0, 0, 500, "video"}, {0, 1, 500, "video"},
        {0, 2, 100, "coin"}, {0, 2, 99, "video"},  {0, 3, 5000, "coin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.magicCount) + " " + std::to_string(c.paidThisGame) + " " + std::to_string(c.coins));
        Record().magicCount = c.magicCount;
        Record().curr_round_magicCount = c.paidThisGame;
        SetCoins(c.coins);
        OpenOffer();
        EXPECT_EQ(Shows(), c.shows);
        // Each case must close its offer, or the lookup in the next one could find the old offer
        // still on the stack.
        ASSERT_TRUE(PressOffer(MagicScene::kCloseButton));
        RunTo(Since() + 0.6);
        EXPECT_EQ(Offer(), nullptr);
    }
}

TEST_F(WandOfferTest, AFreeUseSpendsOneStoredWand) {
    Lay(GameType::Hard, kWandRun);
    Record().magicCount = 2;
    OpenOffer();
    ASSERT_TRUE(PressOffer(MagicScene::kFreeButton));
    // The stored wand is taken at the press, before the wand has run. The count for this game
    // stays at 0 because only coin and video uses raise it.
    EXPECT_EQ(Record().magicCount, 1);
    EXPECT_EQ(Record().curr_round_magicCount, 0);
    RunWand();
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(Pile(0), SuitRun('s'));
    EXPECT_EQ(scene->table.CheckLinks(), "");
}

TEST_F(WandOfferTest, CoinsBuyAWandOnceAndAFailedPaymentGrantsNothing) {
    Lay(GameType::Hard, kWandRun);
    Record().curr_round_magicCount = 2;
    SetCoins(150);
    OpenOffer();
    ASSERT_EQ(Shows(), "coin");
    // The coins went elsewhere while the offer was open: nothing is paid,
    // no wand is used, and the offer stays with what the balance allows.
    SetCoins(40);
    ASSERT_TRUE(PressOffer(MagicScene::kCoinButton));
    EXPECT_EQ(BoosterHelper::GetBoosterNumber(BoosterHelper::booster_coins), 40);
    EXPECT_EQ(Record().magicCount, 0);
    EXPECT_EQ(Record().curr_round_magicCount, 2);
    // The record list may be absent, which counts as no steps.
    EXPECT_EQ(Record().recordStep ? Record().recordStep->size() : 0u, 0u);
    EXPECT_NE(Offer(), nullptr);
    EXPECT_EQ(Shows(), "video");

    // The refused press left the video button showing. Closing and opening again lets the offer
    // choose afresh with 150 coins.
    SetCoins(150);
    ASSERT_TRUE(PressOffer(MagicScene::kCloseButton));
    RunTo(Since() + 0.6);
    OpenOffer();
    ASSERT_TRUE(PressOffer(MagicScene::kCoinButton));
    // The price is 100: 150 becomes 50 at the press, and the check after the wand has landed shows
    // that nothing more is charged.
    EXPECT_EQ(BoosterHelper::GetBoosterNumber(BoosterHelper::booster_coins), 50);
    EXPECT_EQ(Record().magicCount, 0);  // bought and spent
    EXPECT_EQ(Record().curr_round_magicCount, 3);
    RunWand();
    EXPECT_EQ(Pile(0), SuitRun('s'));
    EXPECT_EQ(BoosterHelper::GetBoosterNumber(BoosterHelper::booster_coins), 50);
}

// No ad is filled here, so the press cannot start a video. The notice must leave the offer beneath
// it, with no wand granted and the cards untouched.
TEST_F(WandOfferTest, WithNoVideoLoadedTheNoticeOpensOverTheOffer) {
    Lay(GameType::Hard, kWandRun);
    OpenOffer();
    ASSERT_EQ(Shows(), "video");
    ASSERT_TRUE(PressOffer(MagicScene::kVideoButton));
    RunTo(Since() + 0.6);
    auto* notice = dynamic_cast<MessageScene*>(MySceneManager::GetDefault()->GetTopScene());
    ASSERT_NE(notice, nullptr);
    const auto strings = Tarnwick::Localization::LocalizationHelper::Get();
    const auto* message =
        notice->transform()->Find("main_canvas/root/message_background/message_label")->gameObject()->GetComponent<engine::Text>();
    // Compared with the string table's own entry, so the check does not depend on the wording.
    EXPECT_EQ(message->text(), strings->GetString("faild_reward_video_message", ""));
    ASSERT_TRUE(Press(notice->transform(), "main_canvas/root/sure_button"));
    RunTo(Since() + 0.6);
    // Closing the notice uncovers the same offer again.
    EXPECT_EQ(MySceneManager::GetDefault()->GetTopScene(), Offer());
    EXPECT_EQ(Record().magicCount, 0);
    EXPECT_EQ(Record().curr_round_magicCount, 0);
    EXPECT_EQ(Pile(13), "#Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s");
}

TEST_F(WandOfferTest, AVideoClosedEarlyGivesNothingAndAWatchedOneUsesTheWand) {
    Lay(GameType::Hard, kWandRun);
    Fill(engine::AdFormat::Rewarded);
    ASSERT_TRUE(ads->IsVideoAdReady());
    OpenOffer();
    ASSERT_TRUE(PressOffer(MagicScene::kVideoButton));
    auto* video = Offer()->transform()->Find(MagicScene::kVideoButton)->gameObject()->GetComponent<engine::Button>();
    // The button is locked while the video is open, so a second press cannot start another. It
    // unlocks once the early close has been handled.
    EXPECT_FALSE(video->interactable());
    // Closed without a reward earned, so this counts as not watched.
    sdk->Close(sdk->Newest(engine::AdFormat::Rewarded));
    DrainPosts();
    EXPECT_TRUE(video->interactable());
    EXPECT_NE(Offer(), nullptr);
    EXPECT_EQ(Record().curr_round_magicCount, 0);
    EXPECT_EQ(Pile(13), "#Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s");

    // The first ad has been used up, so another is loaded before the second try.
    Fill(engine::AdFormat::Rewarded);
    ASSERT_TRUE(PressOffer(MagicScene::kVideoButton));
    // The reward comes before the close; this is the only difference from the early close above.
    sdk->EarnReward(sdk->Newest(engine::AdFormat::Rewarded));
    sdk->Close(sdk->Newest(engine::AdFormat::Rewarded));
    DrainPosts();
    // The wand earned is used at once, so the stored count stays 0 while the count for this game
    // goes from 0 to 1.
    EXPECT_EQ(Record().magicCount, 0);
    EXPECT_EQ(Record().curr_round_magicCount, 1);
    RunWand();
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(Pile(0), SuitRun('s'));
}

// Only two spades are on the table, so the wand has no run to gather. The offer closes and the
// stored wand is kept.
TEST_F(WandOfferTest, WithNoWandRunEveryUseJustCloses) {
    Lay(GameType::Hard, "13: Ks Qs | 14: 9h");
    Record().magicCount = 1;
    const auto cards = Cards();
    OpenOffer();
    ASSERT_TRUE(PressOffer(MagicScene::kFreeButton));
    RunTo(Since() + 0.6);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(Record().magicCount, 1);
    EXPECT_EQ(Cards(), cards);
}

// A wand won as a reward is one the offer gives for free.
TEST_F(WandOfferTest, AWonWandIsOfferedForFree) {
    BoosterHelper::CollectBoostersByStack({BoosterConfig{BoosterHelper::booster_magic, 1}}, {});
    // The reward passes through a stack, so the count is read only after the stack has been
    // updated and a second has run. SetUp left the count at 0, so the 1 comes from this reward
    // alone.
    MyStackHelper::UpdateStack();
    RunTo(Since() + 1);
    EXPECT_EQ(Record().magicCount, 1);
    OpenOffer();
    EXPECT_EQ(Shows(), "free");
}

}  // namespace
}  // namespace spider::test
