/*
 * Builds value tweens that drive one property of a transform: its position, anchored position,
 * scale or Euler angles. A shortcut turns away a null transform, then hands a getter, a setter,
 * the end value and the duration through On to MakeValueTween, along with the manager of the
 * transform's world. The lambdas hold the raw pointer, so they depend on the transform also being
 * the tween's target, whose liveness TweenCore checks before it renders.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/ValueTweens.h"

namespace engine {
namespace {

using detail::MakeValueTween;

// `what` is the shortcut's name for the log. On false the caller returns a default Tween, a dead
// handle on which chained settings do nothing, so a null transform costs a warning and no crash.
bool Usable(const Transform* t, const char* what) {
    if (t) return true;
    Log::Warning(std::string("tween: ") + what + " without a transform");
    return false;
}

// Dereferences t, so Usable must have passed first.
TweenManager& ManagerOf(Transform* t) { return t->world().Service<TweenManager>(); }

// Callers name T explicitly because it cannot be deduced from a lambda passed as a std::function.
// `adjust` takes the start and end values by reference and may rewrite them; null leaves them as
// they are.
template <typename T>
Tween On(Transform* t, std::function<T()> get, std::function<void(const T&)> set, T to, float duration,
         void (*adjust)(T&, T&) = nullptr) {
    return MakeValueTween<T>(ManagerOf(t), t, std::move(get), std::move(set), to, duration, adjust);
}

// Rewrites the end as the start plus the signed shortest difference, axis by axis. From 350 to 10
// the difference is 20, so the end becomes 370 and the tween turns 20 degrees forward, not 340
// back. The end may therefore lie outside 0 to 360.
void ShortestAngles(Vector3& start, Vector3& end) {
    end = {start.x + Mathf::DeltaAngle(start.x, end.x), start.y + Mathf::DeltaAngle(start.y, end.y),
           start.z + Mathf::DeltaAngle(start.z, end.z)};
}

}  // namespace

Tween DOMove(Transform* t, Vector3 to, float duration) {
    if (!Usable(t, "DOMove")) return {};
    return On<Vector3>(t, [t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to, duration);
}

Tween DOMoveX(Transform* t, float to, float duration) {
    if (!Usable(t, "DOMoveX")) return {};
    return On<float>(t, [t] { return t->position().x; },
                     [t](const float& x) {
                         // If another tween has moved y from 2 to 3 since the last step, 3 is
                         // written back here; a y captured at creation would undo that move.
                         Vector3 p = t->position();
                         t->SetPosition({x, p.y, p.z});
                     },
                     to, duration);
}

Tween DOMoveY(Transform* t, float to, float duration) {
    if (!Usable(t, "DOMoveY")) return {};
    return On<float>(t, [t] { return t->position().y; },
                     [t](const float& y) {
                         Vector3 p = t->position();
                         t->SetPosition({p.x, y, p.z});
                     },
                     to, duration);
}

// Works on the local position, so a parent moving at the same time carries the object along,
// whereas DOMove writes a world position at each step.
Tween DOLocalMove(Transform* t, Vector3 to, float duration) {
    if (!Usable(t, "DOLocalMove")) return {};
    return On<Vector3>(t, [t] { return t->localPosition(); },
                       [t](const Vector3& v) { t->SetLocalPosition(v); }, to, duration);
}

Tween DOLocalMoveX(Transform* t, float to, float duration) {
    if (!Usable(t, "DOLocalMoveX")) return {};
    return On<float>(t, [t] { return t->localPosition().x; },
                     [t](const float& x) {
                         Vector3 p = t->localPosition();
                         t->SetLocalPosition({x, p.y, p.z});
                     },
                     to, duration);
}

Tween DOLocalMoveY(Transform* t, float to, float duration) {
    if (!Usable(t, "DOLocalMoveY")) return {};
    return On<float>(t, [t] { return t->localPosition().y; },
                     [t](const float& y) {
                         Vector3 p = t->localPosition();
                         t->SetLocalPosition({p.x, y, p.z});
                     },
                     to, duration);
}

Tween DOAnchorPos(RectTransform* t, Vector2 to, float duration) {
    if (!Usable(t, "DOAnchorPos")) return {};
    return On<Vector2>(t, [t] { return t->anchoredPosition(); },
                       [t](const Vector2& v) { t->SetAnchoredPosition(v); }, to, duration);
}

Tween DOAnchorPosX(RectTransform* t, float to, float duration) {
    if (!Usable(t, "DOAnchorPosX")) return {};
    // The setter takes x alone, so there is no read-back of the whole position as in DOMoveX.
    return On<float>(t, [t] { return t->anchoredPosition().x; }, [t](const float& x) { t->SetAnchoredPositionX(x); },
                     to, duration);
}

Tween DOAnchorPosY(RectTransform* t, float to, float duration) {
    if (!Usable(t, "DOAnchorPosY")) return {};
    return On<float>(t, [t] { return t->anchoredPosition().y; }, [t](const float& y) { t->SetAnchoredPositionY(y); },
                     to, duration);
}

// Needs no null check of its own: the Vector3 overload makes it and logs the same name. A `to` of
// 0.5 becomes {0.5, 0.5, 0.5}.
Tween DOScale(Transform* t, float to, float duration) { return DOScale(t, Vector3{to, to, to}, duration); }

Tween DOScale(Transform* t, Vector3 to, float duration) {
    if (!Usable(t, "DOScale")) return {};
    return On<Vector3>(t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, to,
                       duration);
}

Tween DOScaleX(Transform* t, float to, float duration) {
    if (!Usable(t, "DOScaleX")) return {};
    return On<float>(t, [t] { return t->localScale().x; },
                     [t](const float& x) {
                         Vector3 s = t->localScale();
                         t->SetLocalScale({x, s.y, s.z});
                     },
                     to, duration);
}

Tween DOScaleY(Transform* t, float to, float duration) {
    if (!Usable(t, "DOScaleY")) return {};
    return On<float>(t, [t] { return t->localScale().y; },
                     [t](const float& y) {
                         Vector3 s = t->localScale();
                         t->SetLocalScale({s.x, y, s.z});
                     },
                     to, duration);
}

Tween DORotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
    if (!Usable(t, "DORotate")) return {};
    // From 0 to 270, Fast changes the end to -90 and turns a quarter back; FastBeyond360 passes no
    // adjustment and runs the full 270 forward.
    return On<Vector3>(t, [t] { return t->eulerAngles(); }, [t](const Vector3& e) { t->SetEulerAngles(e); }, to,
                       duration, mode == RotateMode::Fast ? &ShortestAngles : nullptr);
}

Tween DOLocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
    if (!Usable(t, "DOLocalRotate")) return {};
    // The shorter way is worked out from the local angles here, so the same `to` can turn
    // differently than in DORotate when the parent is rotated.
    return On<Vector3>(t, [t] { return t->localEulerAngles(); },
                       [t](const Vector3& e) { t->SetLocalEulerAngles(e); }, to, duration,
                       mode == RotateMode::Fast ? &ShortestAngles : nullptr);
}

}  // namespace engine
