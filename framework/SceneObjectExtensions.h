#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace Tarnwick::Extensions {

// Placement setters: the local position first, then the local turn.
class SceneObjectExtensions {
public:
    static void RestWorldPosition(engine::Transform* node, engine::Vector3 localPosition,
                                  engine::Vector3 localEulerAngles);
    // The turn is (0, 0, angle).
    static void RestWorldPosition(engine::Transform* node, engine::Vector3 localPosition, float angle);
};

}  // namespace Tarnwick::Extensions
