#pragma once
#include "engine/core/Event.h"

#include <string>

namespace Tarnwick::ScenesManager {

class BaseScene;

// A scene's state changes: the state text and the scene. Listeners run in
// the order they were added; an add returns the token that removes it.
class SceneEvent : public engine::Event<const std::string&, BaseScene*> {};

}  // namespace Tarnwick::ScenesManager
