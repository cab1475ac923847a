/*
 * Decides when auto-complete can be offered, shows or hides its button, and starts the run on a
 * press. ShowAutoButton asks IsShouPoker and wires the button to Start, which asks again before it
 * hands over to the card animation. The nodes are looked up by path on each call, and a missing
 * one is passed over.
 */
#include "table_aids/AutoSelectPokerButton.h"

#include "table/PlayScene.h"

#include "framework/GameData.h"
#include "table_aids/BottomUI.h"
#include "table_aids/PokerAni.h"
#include "ui_kit/LocalizationLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"

// The flag is cleared first, so each early return leaves it false; a lost card handle also counts
// as not ready.
bool AutoSelectPokerButton::IsShouPoker() {
    isShouPoker = false;
    if (GameData::Get().gameState == GameState::Celebrate_Finish) return false;
    const auto& cards = gameScene->table.poker_list;
    if (cards.size() != PokerTable::kCards) return false;
    for (const auto& handle : cards) {
        const Poker* c = handle.get();
        if (!c || !c->is_face || !c->is_can_select) return false;
    }
    isShouPoker = true;
    return true;
}

void AutoSelectPokerButton::ShowAutoButton() {
    engine::Transform* background = gameScene->transform()->Find(kBackground);
    if (!background) return;
    if (engine::Transform* label = gameScene->transform()->Find(kLabel))
        if (auto* text = label->gameObject()->GetComponentInParent<Tarnwick::Localization::LocalizationLabel>(true)) text->Refresh();
    const bool shown = IsShouPoker();
    background->gameObject()->SetActive(shown);
    if (!shown) return;
    engine::Transform* node = gameScene->transform()->Find(kButton);
    auto* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // ShowAutoButton can run many times in a game; without the clearing, one press would call
    // Start once for each earlier showing.
    button->onClick.RemoveAll();
    button->onClick.Add(gameScene, [this] { Start(); });
}

void AutoSelectPokerButton::Start() {
    // A run still flying or a collection pending would be flown twice.
    if (!gameScene->CanClickPoker() || gameScene->curr_status != 0 || !IsShouPoker()) return;
    if (BottomUI* bar = gameScene->bottomUI.get()) bar->HideHint();
    if (engine::Transform* background = gameScene->transform()->Find(kBackground))
        background->gameObject()->SetActive(false);
    // The button is hidden and the mask raised before the cards start to fly.
    gameScene->show_auto_shoupai_mask(true);
    ani->DoAutoShouPokerAni();
}

void AutoSelectPokerButton::SetInteractable(bool interactable) {
    engine::Transform* node = gameScene->transform()->Find(kButton);
    // A hidden button is left alone and keeps its earlier interactable state.
    if (!node || !node->gameObject()->activeInHierarchy()) return;
    if (auto* button = node->gameObject()->GetComponent<engine::Button>()) button->SetInteractable(interactable);
}

void AutoSelectPokerButton::CloseButton() {
    if (engine::Transform* background = gameScene->transform()->Find(kBackground))
        background->gameObject()->SetActive(false);
}
