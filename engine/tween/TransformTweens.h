#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {

class Transform;
class RectTransform;

// Fast: each Euler angle takes the shorter way round (never more than 180
// degrees). FastBeyond360: the angles run as given, so 0 to 720 turns twice.
enum class RotateMode { Fast, FastBeyond360 };

// Shortcut tweens of a transform; the transform is the tween's target, so its
// destruction ends them and TweenManager::Kill(transform) stops them. Each
// runs from the value at start-up. The x / y forms re-read the other axes at
// every step, so tweens of different axes can run together.
Tween DOMove(Transform* t, Vector3 to, float duration);
Tween DOMoveX(Transform* t, float to, float duration);
Tween DOMoveY(Transform* t, float to, float duration);
Tween DOLocalMove(Transform* t, Vector3 to, float duration);
Tween DOLocalMoveX(Transform* t, float to, float duration);
Tween DOLocalMoveY(Transform* t, float to, float duration);
Tween DOAnchorPos(RectTransform* t, Vector2 to, float duration);
Tween DOAnchorPosX(RectTransform* t, float to, float duration);
Tween DOAnchorPosY(RectTransform* t, float to, float duration);

// Local scale: uniform (all three axes), per axis, or x / y alone.
Tween DOScale(Transform* t, float to, float duration);
Tween DOScale(Transform* t, Vector3 to, float duration);
Tween DOScaleX(Transform* t, float to, float duration);
Tween DOScaleY(Transform* t, float to, float duration);

// Euler angles in degrees (world or local rotation).
Tween DORotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);

// Moves through the waypoints (the current position is the path's start) at
// constant speed along the curve; closed returns to the start.
Tween DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
             bool closed = false);
Tween DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                  PathType type = PathType::Linear, bool closed = false);

// A decaying swing of the local position, rotation (Euler degrees) or scale
// around its start: out by `punch` first, back past the start by
// `elasticity` (0..1) of the swing, `vibrato` swings to and fro per second
// (at least one out and back), ending exactly at the start.
Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Jumps between random offsets of up to `strength` per axis, `vibrato` jumps
// per second, each turning from the last by 180 degrees give or take up to
// `randomness` degrees; fadeOut shrinks them towards the end, which is the
// start exactly. Draws from Random::Global() when the shake starts.
Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

}  // namespace engine
