#pragma once
#include "engine/core/Vector3.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tarnwick::Extensions {

// A short floating message: it rises, holds and fades.
class MemoryStringExtensions {
public:
    // The toast from the template, its first label showing the text, under
    // the parent or, without one, on the topmost effect canvas (order 32767).
    // None (logged) when there is no such template.
    static engine::GameObject* showAsToast(const std::string& text, float duration, engine::Vector3 worldPosition,
                                           std::string_view prefab, engine::Transform* parent = nullptr);
    // At the world position (local z 0): rises 50 units over half the
    // duration, holds 0.5 s, fades over a fifth of it, and is destroyed.
    static void showAsToast(engine::GameObject* node, float duration, engine::Vector3 worldPosition);

    static constexpr int kEffectOrder = 32767;
};

}  // namespace Tarnwick::Extensions
