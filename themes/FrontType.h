#pragma once
#include "themes/Theme.h"

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Spider {

// A card-face style: `name` is its folder below
// "Assets/Builds/themes/poker_fronts/"; the rank picture and, with IsHadMan,
// the figure of jack, queen and king are placed by these values.
struct FrontType : Theme {
    engine::Vector3 Vertical_Position;
    engine::Vector2 Vertical_Size;
    engine::Vector3 Horizontal_Position;
    engine::Vector2 Horizontal_Size;
    bool IsHadMan = false;
    engine::Vector3 Vertical_Man_Position;
    engine::Vector2 Vertical_Man_Size;
    engine::Vector3 Horizontal_Man_Position;
    engine::Vector2 Horizontal_Man_Size;
};

}  // namespace Spider
