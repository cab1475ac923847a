#pragma once

namespace engine {

// The standard easing curves. A tween without an ease uses OutQuad; a
// sequence maps its own timeline linearly unless given another ease.
enum class Ease {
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

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]; f(0) = 0 and f(1) = 1 for every curve.
// Back and Elastic leave [0, 1] in between.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
