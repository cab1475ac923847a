#pragma once

class PlayScene;

// The magic wand: takes one whole suit out of the columns onto a foundation.
class MagicStick {
public:
    explicit MagicStick(PlayScene* game) : gameScene(game) {}

    // A King and one card of each lower rank of its suit lie in the columns.
    bool CanMagicFunc();

    PlayScene* gameScene;
};
