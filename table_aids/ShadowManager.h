#pragma once
#include "framework/SingletonClass.h"

namespace engine {
class Transform;
}

// The soft shadows under the piles and under a picked-up run. The table calls
// these after every change of a pile; for now they leave every shadow as the
// template has it, and the pile shadows' own work fills them in.
class ShadowManager : public Tarnwick::Helpers::SingletonClass<ShadowManager> {
public:
    // A pile base's shadow, shown and sized to its cards.
    void SetShadow(engine::Transform* currentTF, bool IsFlip);
    // The stock's shadow, sized to the stock piles that still hold cards.
    void SetSendAreaShadow();
    // The foundation strip's shadow, sized to the filled foundations.
    void SetAQuShadow();
    // The "Shadow" child of a card or base at one-card size, shown.
    void ResetShadow(engine::Transform* currentTF);
    // Hides the shadow of a pile base or card.
    void DeleteShadow(engine::Transform* currentTF);
};
