#pragma once
#include "progression/BoosterBehaviour.h"

#include "engine/scene/Object.h"

namespace engine {
class Text;
}

// The wand count on the table's wand button: GameData::magicCount, with the
// child "background" shown while there is at least one.
class StaticBoosterNumberUI : public BoosterBehaviour {
public:
    engine::Handle<engine::Text> number_label;
    int booster_number = 0;

    void Refresh();

    void Start() override { Refresh(); }
    void OnDestroy() override;
};
