#pragma once
#include "art/Output.h"

namespace art {

// The game's icon for the desktop (menus, task list, window): two fanned
// cards, a back with a web and an ace of spades, drawn at each size it ships in
// (content/desktop/icon_<size>.png).
void WriteAppIcons(const Output& out);
// The same two cards, large, for the loading screen (the local pack, which
// is loaded before any other picture is).
void WriteLoadingLogo(const Output& out);

}  // namespace art
