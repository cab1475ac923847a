#pragma once
#include "table/SolitaireStart.h"

#include "engine/core/DateTime.h"

#include <optional>
#include <string>
#include <vector>

// The deal sources of the older seven-pile game.
class SolutionHelper {
public:
    static constexpr const char* kDailyTable = "assets/builds/local/levels/solitaire_daily_datas.csv";

    // Reads the daily deal table, one deal a line (empty lines kept); a
    // missing table leaves it unset.
    static void StartInitialized();

    // The daily-challenge deal record of the day: flagged as a challenge of
    // that day, one-card draw. The deal itself is not filled in yet.
    static SolitaireStart DailySolitaireStart(const engine::DateTime& date_time);

    static inline std::optional<std::vector<std::string>> daily_solitaire_datas;
};
