#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine {
class RectTransform;
}

namespace Tarnwick::Configs {
struct PhoneSafeArea;
}

namespace Tarnwick::Helpers {

// Fits its own rectangle inside the display's safe area, symmetric about the
// screen's centre (the larger inset of each axis on both sides), when it is
// created. Devices that report no right and top inset, and every model with
// "HUAWEI" in its name, take the first matching correction of
// "PhoneSafeArea.json". Only the anchors change.
class SafeAreaUI : public engine::Component {
public:
    void Refresh();

    // The anchors (min, max) of the fitted area on a w x h screen with the
    // reported safe area and device model.
    static engine::Rect FittedAnchors(float w, float h, engine::Rect safeArea, std::string_view deviceModel,
                                      const Configs::PhoneSafeArea& corrections);

    void Awake() override;

private:
    engine::RectTransform* _panel = nullptr;
};

}  // namespace Tarnwick::Helpers
