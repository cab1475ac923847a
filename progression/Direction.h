#pragma once

// The side of its target at which a tutorial arrow stands.
enum class Direction : int { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };
