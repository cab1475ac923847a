#pragma once
#include "framework/SingletonClass.h"

namespace engine {
class Transform;
}

// The soft shadows under the piles and under a picked-up run, sized from the
// cards as they lie in the view tree of the table scene (PlayScene::Get).
// Column shadows are the slots of "Card_Qu/ShadowManager"; the other piles'
// and the cards' are their "Shadow" child. Nothing happens without a table.
class ShadowManager : public Tarnwick::Helpers::SingletonClass<ShadowManager> {
public:
    // A pile base's shadow, shown and sized to its cards (columns), or only
    // shown or hidden (other piles). IsFlip: the column's top card is turning.
    void SetShadow(engine::Transform* currentTF, bool IsFlip);
    // The shadow of the pile a dragged run has just left.
    void SettingShadow(engine::Transform* currentTF);
    // A face-up card's own shadow, covering it and every card on it.
    void SetPokerShadow(engine::Transform* currentTF);
    // The stock's shadow, sized to the stock piles that still hold cards.
    void SetSendAreaShadow();
    // The foundation strip's shadow, sized to the filled foundations.
    void SetAQuShadow();
    // The "Shadow" child of a card or base at one-card size, shown.
    void ResetShadow(engine::Transform* currentTF);
    // Hides the shadow of a pile base or card.
    void DeleteShadow(engine::Transform* currentTF);
};
