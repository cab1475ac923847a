#pragma once
#include "table/GameType.h"
#include "table/NewGameType.h"

#include <optional>
#include <string>
#include <vector>

// Static helpers of the next-game flow.
class SpiderHelper {
public:
    // Simple -> OneSuit, Normal -> TwoSuit, Hard -> FourSuit, anything else -> RePlay.
    static NewGameType ChageGameTypeToNewType(GameType gameType);
    // "Simple", "Normal" or "Hard"; "" for anything else.
    static std::string GameTypeName(GameType gameType);
    // One deal picked at random among the stored deals of the type (the
    // stored setting "<type name>_Data": a JSON array of {"Data":
    // {"PokerData": "..."}}); nothing when the setting is absent or not such
    // text, or the picked deal is not sound (ReadTxtHelper::ReadDeal).
    static std::optional<std::vector<int>> StoredTypeDeal(GameType nextType);
    // The next game on the table: a stored deal of the next type when there
    // is a sound one, else a shuffled game of that type (one suit for a
    // daily challenge), skipping a new player's first deals and the easy roll.
    static void PlayWinMode();
};
