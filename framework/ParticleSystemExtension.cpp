/*
 * Gives the particle systems and lines below a node one sorting order, and schedules a node's
 * removal for when its effect has played. Both work on the subtree as it is at the call, so
 * renderers added later are not covered.
 */
#include "framework/ParticleSystemExtension.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/LineRenderer.h"
#include "engine/ui/canvas/ParticleSystem.h"

#include <algorithm>

namespace Tarnwick::Extensions {
namespace {

// A renderer draws in its canvas's order; an order of its own comes from a
// canvas of its own that overrides the sorting.
template <typename Renderer>
void SortRenderers(engine::Transform* node, int order) {
    for (Renderer* renderer : node->gameObject()->GetComponentsInChildren<Renderer>(true)) {
        engine::GameObject* holder = renderer->gameObject();
        auto* canvas = holder->GetComponent<engine::Canvas>();
        // An object holding both kinds of renderer gets one canvas, as the second pass finds the
        // first one's.
        if (!canvas) canvas = holder->AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
    }
}

}  // namespace

void ParticleSystemExtension::UpdateSortingOrderLayer(engine::Transform* node, int order) {
    if (!node) return;
    SortRenderers<engine::ParticleSystem>(node, order);
    SortRenderers<engine::LineRenderer>(node, order);
}

void ParticleSystemExtension::DestoryParticleSystem(engine::Transform* node) {
    if (!node) return;
    // Inactive systems are left out, so one that loops does not hold back the removal.
    const auto systems = node->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false);
    if (systems.empty()) return;
    float longest = 0;
    for (const engine::ParticleSystem* ps : systems) {
        if (ps->loop()) return;
        longest = std::max(longest, ps->duration());
    }
    // Active systems of 1.0 s and 2.5 s give a delay of 3.0 s.
    engine::Object::Destroy(node->gameObject(), longest + 0.5f);
}

}  // namespace Tarnwick::Extensions
