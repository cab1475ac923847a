#pragma once
#include <functional>

namespace Tarnwick::ScenesManager {

class BaseScene;

// The standard transitions (each a SceneEffect). Each sets its start values
// at once, waits `duration`, runs one sequence on the scene's main canvas
// (its root's anchored position and scale, and the alpha of the canvas
// group on the canvas's object, added when missing) with the tween
// service's default eases, and calls `callAction` at the end. The "Out"
// effects then deactivate the scene, unless another effect has started on
// it since. Every sequence carries the scene's effect id.
class SceneEffects {
public:
    using Action = std::function<void()>;

    // Completes after duration + 0.02 s.
    static void DelayEffect(BaseScene* baseScene, float duration, Action callAction);
    // Alpha to 1 over 0.25 s, from where it is.
    static void ColorFadeInEffect(BaseScene* baseScene, float duration, Action callAction);
    // Alpha to 0 over 0.25 s.
    static void ColorFadeOutEffect(BaseScene* baseScene, float duration, Action callAction);
    // From y = -300 - H up to 0.05 H in 0.25 s, then to 0 in 0.1 s (H: the
    // scaler's reference height).
    static void DownFadeInEffect(BaseScene* baseScene, float duration, Action callAction);
    // Up to 0.05 H in 0.1 s, then down to -300 - H in 0.25 s.
    static void DownFadeOutEffect(BaseScene* baseScene, float duration, Action callAction);
    // From 85 % and alpha 0 through 110 % to full size and alpha 1 (0.45 s).
    static void ScaleFadeInEffect(BaseScene* baseScene, float duration, Action callAction);
    // Through 110 % down to 85 % and alpha 0 (0.4 s).
    static void ScaleFadeOutEffect(BaseScene* baseScene, float duration, Action callAction);
};

}  // namespace Tarnwick::ScenesManager
