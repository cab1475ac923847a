#pragma once

namespace engine {
class World;
}

namespace spider::app {

// The game's first scene: the splash, which loads the first packs and gives
// way to the game's root object. Runs it in frames of `world` that take no
// time until the splash is gone; false (the log says which pack) when the
// packs do not load within those frames. The root's application object
// starts in the next start pass, which may come in those frames too: the
// start-up sequence then begins before the loop's first frame.
bool RunFirstScene(engine::World& world);

}  // namespace spider::app
