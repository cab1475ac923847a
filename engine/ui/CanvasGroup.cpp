/*
 * Works out the opacity and interactivity in force at a node by walking from it up through its
 * parents and combining the enabled groups found; a group that ignores its parents still counts
 * itself, then ends the walk.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

float CanvasGroup::AlphaAt(const Transform* node) {
    // No group gives 1; 0.5 inside 0.5 gives 0.25.
    float a = 1;
    for (const Transform* t = node; t; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        a *= g->alpha_;
        if (g->ignoreParentGroups_) break;
    }
    return a;
}

bool CanvasGroup::InteractableAt(const Transform* node) {
    for (const Transform* t = node; t; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!g->interactable_) return false;
        if (g->ignoreParentGroups_) break;
    }
    return true;
}

}  // namespace engine
