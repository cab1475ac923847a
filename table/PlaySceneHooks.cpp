// The table's interface hooks. For now they leave the interface as the
// template has it; the hooks' own work fills them in place. Repainting the
// cards is the cards' own.
#include "table/PlayScene.h"

void PlayScene::update_particle(bool /*is_stop*/) {}

void PlayScene::SetBackGround() {}

// The watermark stays as the template has it.
void PlayScene::SetWaterMark() {}

void PlayScene::Set_Poker_Img() {
    for (auto& handle : table.poker_list)
        if (Poker* card = handle.get()) card->Set_Poker_Texture(card->is_face);
}

void PlayScene::SetSpritePoker() {}

void PlayScene::SetDisplay() {}

void PlayScene::ChangeAreaPosition(bool /*IsChange*/) {}

void PlayScene::update_btn_daily_bonus() {}

void PlayScene::ShowInterstitialAd(std::function<void()> callback) {
    if (callback) callback();
}
