#pragma once
#include "engine/tween/Sequence.h"

namespace engine {
class Transform;
}

namespace Tarnwick::Extensions {

class SpriteRendererExtension {
public:
    // Fades every active graphic below the node (the node included) to the
    // alpha over the duration, all together; the sequence ends with the fades.
    static engine::Sequence DOGraphicFade(engine::Transform* node, float alpha, float duration);
};

}  // namespace Tarnwick::Extensions
