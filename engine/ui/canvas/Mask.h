#pragma once
#include "engine/core/VisualChanges.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

// Clips drawing and hits below it to its rectangle's screen bounds (the
// graphic's shape is not used). The graphic on its own object draws only when
// showMaskGraphic is set.
class Mask : public Component, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) {
        showMaskGraphic_ = v;
        VisualChanges::Mark();
    }
    bool MaskEnabled() const { return isActiveAndEnabled(); }

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
