/*
 * Clears the view's open flag before starting the turn back, so a second undo finds nothing open
 * and starts no second turn.
 */
#include "table/OpenPokerBuffer.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

bool OpenPokerBuffer::Undo(SolitaireBoard&) {
    NormalPoker* poker = normalPoker.get();
    if (!poker || !poker->poker_opening) return false;
    poker->poker_opening = false;
    if (engine::Transform* turning = poker->rotate_transform.get())
        engine::DOLocalRotate(turning, {0, 360, 0}, 0.3f, engine::RotateMode::FastBeyond360);
    return false;
}
