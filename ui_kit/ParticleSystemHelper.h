#pragma once
#include "engine/core/Vector3.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tarnwick::Helpers {

// Places particle effects at a drawing order, and lifts any object above its
// screen with a sorting canvas of its own, for good or for a while.
class ParticleSystemHelper {
public:
    // The effect under the parent (the template's local placement kept), its
    // systems drawn at the order, removed once played. None for an empty
    // name, and (logged) for a name that is no template.
    static engine::GameObject* Instantiate(const std::string& prefab, engine::Transform* parent,
                                           std::int16_t sortingOrder);
    // The same made at the scene root, then put at the world position.
    static engine::GameObject* Instantiate(const std::string& prefab, engine::Vector3 worldPosition,
                                           std::int16_t sortingOrder);
    // Made at the scene root, then given the parent and put at the world position.
    static engine::GameObject* Instantiate(const std::string& prefab, engine::Transform* parent,
                                           engine::Vector3 worldPosition, std::int16_t sortingOrder);

    // A canvas of its own (added when missing) overriding the sorting at
    // the order, and a raycaster when it has none.
    static void UpdateLayer(engine::GameObject* target, int sortingOrder);
    // The same, taken away again after the duration; a new call replaces
    // the pending removal (and nothing else tweening on the object).
    static void UpdateLayer(engine::GameObject* target, float duration, int sortingOrder);
    // Removes the object's raycaster and canvas, each when present.
    static void DestroyLayer(engine::GameObject* target);

private:
    static engine::GameObject* Make(const std::string& prefab, engine::Transform* parent, std::int16_t sortingOrder);
};

}  // namespace Tarnwick::Helpers
