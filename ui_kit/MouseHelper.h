#pragma once
#include "engine/core/Event.h"
#include "framework/SingletonBehaviour.h"

namespace Tarnwick::Helpers {

// Raises events when the primary pointer button goes down or up. The two
// once-events drop all their listeners right after they are raised.
class MouseHelper : public SingletonBehaviour<MouseHelper> {
public:
    engine::Event<> onMouseDownClick;
    engine::Event<> onMouseDownOnceClick;
    engine::Event<> onMouseUpOnceClick;

    void Update() override;
};

}  // namespace Tarnwick::Helpers
