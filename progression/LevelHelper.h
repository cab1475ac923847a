#pragma once
#include <cstdint>

// Experience and the coin shower after a win, as post-game steps on the
// menu strip. For now the points only add up (levels come with the level
// table), and the strip's counters show the credit.
class LevelHelper {
public:
    // How long the experience gain holds the queue on the strip.
    static constexpr float kExperienceSeconds = 0.8f;

    // A step: the points into the record, "+n" on the strip; the queue goes
    // on when it has shown. Without a strip it goes on at once.
    static void AppendExperience(int experience);
    // A step: coins fly into the strip's counter and are credited as they
    // land; the queue waits for someone else to run it on. From this call
    // until they land they are pending, and the quit path credits what is
    // still pending.
    static void AppendCoins(int booster_coins);
    // Credits every pending flight now (the quit and pause paths).
    static void CreditPendingCoins();
    static int PendingCoins();

private:
    static void CreditFlight(std::uint64_t flight);
};
