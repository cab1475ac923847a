#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <map>

namespace Tarnwick::UI::UIs {

class UICanvas;

// A free-standing canvas per sorting order, for toasts and flying rewards
// over every screen (the game uses 32767, the top).
class UIEffectHelper : public engine::Component {
public:
    static inline std::map<std::int16_t, engine::Handle<UIEffectHelper>> UIEffectHelpers;

    engine::Handle<Tarnwick::UI::UIs::UICanvas> UICanvas;

    // The canvas of the order (taken as 16 bits), made on first use and made
    // again when the one kept was destroyed.
    static UIEffectHelper* Get(int orderLayer);
};

}  // namespace Tarnwick::UI::UIs
