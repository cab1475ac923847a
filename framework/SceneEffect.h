#pragma once
#include <functional>

namespace Tarnwick::ScenesManager {

class BaseScene;

// A transition: the scene, a wait in seconds before it starts, and the
// completion to call when it ends (may be empty). An empty SceneEffect
// means the delay effect.
using SceneEffect = std::function<void(BaseScene* baseScene, float duration, std::function<void()> callAction)>;

}  // namespace Tarnwick::ScenesManager
