/*
 * Places a transform relative to its parent; the single-angle overload goes through the one that
 * takes all three angles.
 */
#include "framework/SceneObjectExtensions.h"

#include "engine/scene/Transform.h"

namespace Tarnwick::Extensions {

void SceneObjectExtensions::RestWorldPosition(engine::Transform* node, engine::Vector3 localPosition,
                                              engine::Vector3 localEulerAngles) {
    // Both setters work in local space, so the parent decides the resulting world position.
    node->SetLocalPosition(localPosition);
    node->SetLocalEulerAngles(localEulerAngles);
}

void SceneObjectExtensions::RestWorldPosition(engine::Transform* node, engine::Vector3 localPosition, float angle) {
    RestWorldPosition(node, localPosition, {0, 0, angle});
}

}  // namespace Tarnwick::Extensions
