#pragma once

// The treasure boxes earned by wins.
class TreasureBoxHelper {
public:
    // The star step after a win. Without the menu strip it has nothing to
    // fly to, and nothing makes the strip yet, so no step is queued.
    static void LevelCompleted() {}
};
