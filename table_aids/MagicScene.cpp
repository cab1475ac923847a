/*
 * Offers one way to use a wand and carries it out. StartMessage binds the buttons and ShowOffer
 * activates the one OfferFor picks from the stored wands, the paid wands of this game and the
 * coins. The coin and video paths add a wand to magicCount before they call MagicFunc, which takes
 * one away again, so the stored count is the same afterwards. The argument of MagicFunc tells the
 * free path (true) from the paid ones (false), and only the paid ones raise the count that
 * OfferFor reads next time.
 */
#include "table_aids/MagicScene.h"

#include "table/PlayScene.h"

#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "framework/SceneEffects.h"
#include "menus/MessageScene.h"
#include "progression/BoosterHelper.h"
#include "progression/StaticBoosterNumberUI.h"
#include "services/GoogleAdHelper.h"
#include "table_aids/MagicStick.h"
#include "ui_kit/LanguageConfig.h"
#include "ui_kit/LocalizationHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

using Tarnwick::ScenesManager::MySceneManager;
using Tarnwick::ScenesManager::SceneEffects;

namespace {

std::string Text(std::string_view key) {
    auto table = Tarnwick::Localization::LocalizationHelper::Get();
    return table ? table->GetString(key, "") : std::string();
}

// Looked up anew on each call, as the table can go away while a video plays; null without a table
// or a wand.
MagicStick* Wand() {
    PlayScene* table = PlayScene::Get();
    return table ? table->magicStick.get() : nullptr;
}

// Asked before anything is paid, so that no coins or video go into a wand that finds no full run.
bool CanUseWand() {
    MagicStick* wand = Wand();
    return wand && wand->CanMagicFunc();
}

// The wand count on the bar's wand button, drawn again from magicCount.
void RefreshWandCount() {
    if (auto* counter = engine::World::Current().FindObjectOfType<StaticBoosterNumberUI>(true)) counter->Refresh();
}

engine::Button* ButtonAt(engine::Transform* root, const char* path) {
    engine::Transform* node = root->Find(path);
    return node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

// With no stored wand and a price of 100: no paid wand yet and 500 coins gives Video, two paid
// wands and 100 coins gives Coin, two paid wands and 99 coins gives Video again.
MagicScene::Offer MagicScene::OfferFor(int magicCount, int curr_round_magicCount, int coins, int magic_sell) {
    if (magicCount > 0) return Offer::Free;
    if (curr_round_magicCount < 2 || coins < magic_sell) return Offer::Video;
    return Offer::Coin;
}

void MagicScene::Start() {
    BaseScene::Start();
    const auto languages = Tarnwick::Configs::LanguageConfig::GetLanguageConfig();
    // Any other language, or no language configuration, keeps the label's own font size.
    if (!languages || languages->GetLanguageFile() != kGerman) return;
    if (engine::Transform* node = transform()->Find(kWatchLabel))
        if (auto* label = node->gameObject()->GetComponent<engine::Text>()) label->SetFontSize(kGermanWatchSize);
}

void MagicScene::StartMessage() {
    if (engine::Button* close = ButtonAt(transform(), kCloseButton)) close->onClick.Add(this, [this] { Close(); });
    engine::Button* free = ButtonAt(transform(), kFreeButton);
    engine::Button* coin = ButtonAt(transform(), kCoinButton);
    engine::Button* video = ButtonAt(transform(), kVideoButton);
    // The offer needs all three buttons; if one is missing, only the close button is bound.
    if (!free || !coin || !video) return;
    ShowOffer();
    free->onClick.Add(this, [this] { UseFree(); });
    coin->onClick.Add(this, [this] { UseCoins(); });
    video->onClick.Add(this, [this] { UseVideo(); });
}

void MagicScene::ShowOffer() {
    const GameData& data = GameData::Get();
    const Offer offer = OfferFor(data.magicCount, data.curr_round_magicCount,
                                 BoosterHelper::GetBoosterNumber(BoosterHelper::booster_coins), magic_sell);
    // Sets all three each time, the hidden ones included, so a repeated call also takes away the
    // button shown before.
    for (const auto& [path, shown] : {std::pair{kFreeButton, offer == Offer::Free}, std::pair{kCoinButton, offer == Offer::Coin},
                                      std::pair{kVideoButton, offer == Offer::Video}})
        if (engine::Transform* node = transform()->Find(path)) node->gameObject()->SetActive(shown);
}

void MagicScene::Close() { MySceneManager::GetDefault()->Close(this, SceneEffects::DownFadeOutEffect); }

void MagicScene::UseFree() {
    // Closes whether or not the wand can be used; the wand works on the table, not on this popup.
    Close();
    if (!CanUseWand()) return;
    Wand()->MagicFunc(true);
    RefreshWandCount();
}

void MagicScene::UseCoins() {
    if (!CanUseWand()) {
        Close();
        return;
    }
    // A wand only for coins actually paid; otherwise the offer stays, as the balance now allows.
    if (!BoosterHelper::UseBooster(BoosterHelper::booster_coins, magic_sell)) {
        ShowOffer();
        return;
    }
    Close();
    // With none stored, the count goes 0, 1 and, inside MagicFunc, back to 0.
    GameData::Get().magicCount += 1;
    Wand()->MagicFunc(false);
    RefreshWandCount();
}

void MagicScene::UseVideo() {
    if (!CanUseWand()) {
        Close();
        return;
    }
    GoogleAdHelper* ads = GoogleAdHelper::Get();
    // No video to show: a message explains it and the offer stays open, with nothing paid or
    // counted.
    if (!ads || !ads->IsVideoAdReady()) {
        auto* message = MySceneManager::GetDefault()->Popup<MessageScene>(
            MessageScene::kCancelTemplateName, SceneEffects::DownFadeInEffect, {}, {}, MySceneManager::kGrayColor);
        if (message)
            message->StartMessage(Text("play_button_hint"), Text("faild_reward_video_message"), Text("button_ok"),
                                  [](bool) { MySceneManager::GetDefault()->Close(SceneEffects::DownFadeOutEffect); });
        return;
    }
    engine::Button* video = ButtonAt(transform(), kVideoButton);
    // Stops a second request while the video runs; the callback enables the button again, earned
    // or not.
    if (video) video->SetInteractable(false);
    const engine::Handle<MagicScene> self(this);
    ads->ShowRewardVideo([self](bool earned) {
        MagicScene* scene = self.get();
        if (!scene) return;
        if (engine::Button* button = ButtonAt(scene->transform(), kVideoButton)) button->SetInteractable(true);
        if (!earned) return;
        scene->Close();
        GameData::Get().magicCount += 1;
        // Tested again, as the table may have gone during the video. The wand added above then
        // stays in magicCount for later use.
        if (MagicStick* wand = Wand()) wand->MagicFunc(false);
        RefreshWandCount();
    });
}
