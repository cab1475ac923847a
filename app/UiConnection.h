#pragma once
#include "engine/platform/InputScriptPlayer.h"

namespace engine {
class World;
}

namespace spider::app {

class Backend;

// Hands the UI's draw lists to the back-end and its text layout the
// back-end's fonts. Nothing without the UI layer.
void ConnectUi(engine::World& world, Backend& backend);
// Node paths of input scripts to screen points: the centre of the node's
// rectangle on screen; nullopt for a node that is missing or inactive. Empty
// without the UI layer.
engine::InputScriptPlayer::PathResolver NodePathResolver(engine::World& world);

}  // namespace spider::app
