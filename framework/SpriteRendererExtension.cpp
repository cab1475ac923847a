/*
 * Builds one sequence that fades the graphics under a node together by joining a tween for each of
 * them; a null node gives an empty sequence, so the caller still gets one to work with.
 */
#include "framework/SpriteRendererExtension.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/Graphic.h"

namespace Tarnwick::Extensions {

engine::Sequence SpriteRendererExtension::DOGraphicFade(engine::Transform* node, float alpha, float duration) {
    engine::Sequence sequence = engine::Sequence::Create();
    if (!node) return sequence;
    for (engine::Graphic* graphic : node->gameObject()->GetComponentsInChildren<engine::Graphic>())
        sequence.Join(engine::DOFade(graphic, alpha, duration));
    return sequence;
}

}  // namespace Tarnwick::Extensions
