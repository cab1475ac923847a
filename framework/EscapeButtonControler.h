#pragma once
#include "engine/scene/Component.h"

namespace Tarnwick::Helpers {

// Put on a button of a screen: the back key presses it. Of several on one
// screen, the one created last is the screen's back action.
class EscapeButtonControler : public engine::Component {
public:
    void Awake() override;
};

}  // namespace Tarnwick::Helpers
