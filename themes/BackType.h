#pragma once
#include "themes/Theme.h"

namespace Spider {

// A card-back style: `name` ends in "_" and a number n, the picture
// "poker_back_{n}.png"; "PersoanalPokerPicture.png" is the player's own picture.
struct BackType : Theme {};

}  // namespace Spider
