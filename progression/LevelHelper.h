#pragma once

// Experience and the coin shower after a win.
class LevelHelper {
public:
    // For now the points are added to the record at once; levels and the
    // experience animation come with the level table.
    static void AppendExperience(int experience);
    // For now the coins are credited at once, without the shower.
    static void AppendCoins(int booster_coins);
};
