#pragma once
#include "menus/StatisticsData.h"
#include "table/SolitaireStart.h"
#include "table_aids/SolitaireResult.h"

// The statistics of the player record: four records, one per kind of game
// (0 daily challenge, 1 one suit, 2 two suits, 3 four suits), and the total
// of won games that gates the rating prompt and the advertisements.
class StatisticsHelper {
public:
    // Makes the four records when the player record has none.
    static void UpdateStatistics();
    // Every win of the record's life: resets on the statistics screen keep it.
    static int PlayWinNumber();
    static void NewGame(const SolitaireStart& /*solitaire_start*/) {}
    // Counts one played game of the current suit count.
    static void NewGame2();
    // Records one won game of the current suit count.
    static void LevelCompleted(const SolitaireResult& solitaire_result);

private:
    // The record of the current suit count, null when the list lacks it.
    static StatisticsData* CurrentRecord();
};
