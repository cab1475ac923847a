#include "ui_kit/LoopMoveEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/Graphic.h"

namespace Tarnwick::Effects {

void LoopMoveEffect::Awake() {
    engine::Transform* t = transform();
    t->SetLocalPosition({startPosition.x, startPosition.y, 0});
    engine::Sequence seq = engine::Sequence::Create();
    seq.Append(engine::DOLocalMove(t, {endPosition.x, endPosition.y, 0}, kMoveSeconds));
    for (engine::Graphic* picture : GetComponentsInChildren<engine::Graphic>()) {
        picture->SetColor({1, 1, 1, 0});
        seq.Insert(0, engine::DOFade(picture, 1, kFadeSeconds));
        seq.Insert(kFadeSeconds, engine::DOFade(picture, 0, kFadeSeconds));
    }
    seq.SetLoops(-1).LinkTo(this);
}

}  // namespace Tarnwick::Effects
