#pragma once

// The treasure boxes earned by wins.
class TreasureBoxHelper {
public:
    static constexpr float kStarSeconds = 0.9f;

    // The star step after a win: with the menu strip, one star toward the
    // current box flies into it and the queue goes on when it has landed;
    // without a strip the step does nothing. For now the box is not awarded.
    static void LevelCompleted();
};
