/*
 * Combines the enabled groups from a node up to the hierarchy's top, stopping after a group that
 * ignores its parents.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/core/VisualChanges.h"
#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiKinds.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    alpha_ = Mathf::Clamp01(a);
    VisualChanges::Mark();
}

float CanvasGroup::AlphaAt(const Transform* node) {
    float a = 1;
    for (const Transform* t = node; t; t = t->parent()) {
        auto* g = ui_kind::Enabled<CanvasGroup>(t->gameObject(), ui_kind::CanvasGroup);
        if (!g) continue;
        // Multiplied before the stop test, so the group that ends the walk still counts: 0.5 under
        // 0.5 gives 0.25.
        a *= g->alpha_;
        if (g->ignoreParentGroups_) break;
    }
    return a;
}

bool CanvasGroup::InteractableAt(const Transform* node) {
    for (const Transform* t = node; t; t = t->parent()) {
        auto* g = ui_kind::Enabled<CanvasGroup>(t->gameObject(), ui_kind::CanvasGroup);
        if (!g) continue;
        // One locked group settles it, whatever the groups above say.
        if (!g->interactable_) return false;
        if (g->ignoreParentGroups_) break;
    }
    return true;
}

}  // namespace engine
