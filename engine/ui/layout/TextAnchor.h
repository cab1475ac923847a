#pragma once
#include "engine/core/Vector2.h"

namespace engine {

// Where text or laid-out children sit inside a rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 per axis; x grows right, y grows *down* (0 is the upper edge).
inline Vector2 TextAnchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
