#pragma once
#include "table/SolitaireStart.h"

#include "engine/core/DateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The deal sources of the older seven-pile game: stored deals of the two draw
// modes (nothing fills them), the daily deal table read at start-up, and the
// tutorial deals. Every reader of a line takes a deal only when the line
// holds whole numbers; otherwise the random order (or no deal) stands in.
class SolutionHelper {
public:
    static constexpr const char* kDailyTable = "assets/builds/local/levels/solitaire_daily_datas.csv";
    static constexpr int kDeck = 52;

    // Reads the daily deal table, one deal a line (empty lines kept); a
    // missing table leaves it unset.
    static void StartInitialized();

    // A stored one-card-draw deal, taken out of the list (with level_easy
    // only among the lines that begin with "1,"); the numbers 1..52 in a
    // random order when there is none to take.
    static std::vector<int> RandomNormalSolution(bool level_easy);
    // The same for the three-card draw, without the easy choice.
    static std::vector<int> RandomThreeSolution();
    // The tutorial deal of the player's next game of that mode; none without one.
    static std::optional<std::vector<int>> TutorialSolitaireStart(bool three_hand_mode_setting);
    static SolitaireStart RandomSolitaireStart();
    // The day's deal of the table, line (days since 2020-01-01) modulo the
    // lines, flagged as that day's challenge, one-card draw. A day whose line
    // is no deal (or no table) gives the flags without cards.
    static SolitaireStart DailySolitaireStart(const engine::DateTime& date_time);

    // The numbers of a line split at commas; none when a piece is no whole number.
    static std::optional<std::vector<int>> ParseDeal(std::string_view line);

    static inline std::vector<std::string> normal_solitaire_datas;
    static inline std::vector<std::string> three_solitaire_datas;
    static inline std::optional<std::vector<std::string>> daily_solitaire_datas;
};
