/*
 * Starts a looping two-step fade on the canvas group found in Awake; a group added later is not
 * picked up.
 */
#include "ui_kit/FadeEffect.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"

void FadeEffect::Awake() {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) {
        engine::Log::Warning("FadeEffect on '" + name() + "' needs a CanvasGroup on its object");
        return;
    }
    // The loop has no end of its own, so it is linked to this component.
    engine::Sequence::Create()
        .Append(engine::DOFade(group, 0.5f, kSeconds))
        .Append(engine::DOFade(group, 1, kSeconds))
        .SetLoops(-1)
        .LinkTo(this);
}
