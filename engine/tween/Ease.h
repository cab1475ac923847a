#pragma once
#include <memory>

namespace engine {

class AnimationCurve;

// How a tween maps its progress: one of the standard easing curves by name
// (SetEase(Ease::OutBack)) or an AnimationCurve (SetEase(curve)), run from
// its first key to its last. A tween without an ease uses OutQuad; a
// sequence maps its own timeline linearly unless given another ease.
class Ease {
public:
    enum class Type {
        Linear,
        InSine, OutSine, InOutSine,
        InQuad, OutQuad, InOutQuad,
        InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart,
        InQuint, OutQuint, InOutQuint,
        InExpo, OutExpo, InOutExpo,
        InCirc, OutCirc, InOutCirc,
        InBack, OutBack, InOutBack,
        InElastic, OutElastic, InOutElastic,
        InBounce, OutBounce, InOutBounce,
    };
    using enum Type;

    Ease(Type type = Linear) : type_(type) {}  // NOLINT: implicit, so a name reads as an ease
    Ease(const AnimationCurve& curve);         // NOLINT: so does a curve

    bool operator==(const Ease&) const = default;

private:
    friend float EvaluateEase(const Ease& ease, float t);
    Type type_;
    std::shared_ptr<const AnimationCurve> curve_;  // shared: tweens copy their ease
};

inline constexpr Ease::Type kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1] (clamped). A named curve gives f(0) = 0 and
// f(1) = 1, exactly; Back and Elastic leave [0, 1] in between. A curve gives
// its values, from its first key's at 0 to its last key's at 1.
float EvaluateEase(const Ease& ease, float t);

}  // namespace engine
