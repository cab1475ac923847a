#include "ui_kit/LoopMoveEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/Graphic.h"

namespace Tarnwick::Effects {

namespace {

// Active from its own node up to `top`. While a template wakes, nodes below
// the waking one are not yet active in the hierarchy, so their own flags count.
bool ActiveUpTo(const engine::Transform* node, const engine::Transform* top) {
    for (; node; node = node->parent()) {
        if (!node->gameObject()->activeSelf()) return false;
        if (node == top) return true;
    }
    return true;
}

}  // namespace

void LoopMoveEffect::Awake() {
    engine::Transform* t = transform();
    t->SetLocalPosition({startPosition.x, startPosition.y, 0});
    engine::Sequence seq = engine::Sequence::Create();
    seq.Append(engine::DOLocalMove(t, {endPosition.x, endPosition.y, 0}, kMoveSeconds));
    for (engine::Graphic* picture : GetComponentsInChildren<engine::Graphic>(true)) {
        if (!ActiveUpTo(picture->transform(), t)) continue;
        picture->SetColor({1, 1, 1, 0});
        seq.Insert(0, engine::DOFade(picture, 1, kFadeSeconds));
        seq.Insert(kFadeSeconds, engine::DOFade(picture, 0, kFadeSeconds));
    }
    seq.SetLoops(-1).LinkTo(this);
}

}  // namespace Tarnwick::Effects
