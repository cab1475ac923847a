#pragma once
#include "engine/core/VisualChanges.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

// Fades, locks and hides from the pointer a whole subtree. Groups multiply
// down the hierarchy until one ignores its parents.
class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) {
        ignoreParentGroups_ = v;
        VisualChanges::Mark();
    }

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override { return blocksRaycasts_; }

    // Product of the enabled groups at and above node (up to the first that ignores its parents).
    static float AlphaAt(const Transform* node);
    // False when an enabled group at or above node is not interactable.
    static bool InteractableAt(const Transform* node);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
