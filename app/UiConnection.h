#pragma once
#include "engine/platform/window/InputScriptPlayer.h"

namespace engine {
class World;
}

namespace spider::app {

class Backend;

// Hands the UI's draw lists to the back-end and its text layout the
// back-end's fonts. Nothing without the UI layer.
void ConnectUi(engine::World& world, Backend& backend);
// Node paths of input scripts to screen points: the first segment names a root
// of the world; among the nodes the path names, the visible one drawn on top
// (UiDriver::FindOnTop), at the centre of its rectangle on screen; nullopt
// when none is visible. Empty without the UI layer.
engine::InputScriptPlayer::PathResolver NodePathResolver(engine::World& world);

}  // namespace spider::app
