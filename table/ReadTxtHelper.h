#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PokerTable;

// The stored first deals of a new player's one-suit games, "PokerData.txt"
// among the shipped files: a JSON array whose element n is {"PokerData":
// "104 comma-separated identities"}, the j-th for the card at position j.
class ReadTxtHelper {
public:
    static constexpr const char* kFileName = "PokerData.txt";

    // Applies stored deal newPlayerTime (from 0) to the table's order. False,
    // with a log line and the table's order unchanged, when the file cannot
    // be read or does not give that deal.
    static bool PokerGameByIndex(int newPlayerTime, PokerTable& table);
    // Stored deal newPlayerTime of the file's text; nothing when the text is
    // not a JSON array, the element is missing or lacks "PokerData", or the
    // deal is not sound (ReadDeal).
    static std::optional<std::vector<int>> ReadJson(std::string_view content, int newPlayerTime);
    // A deal's text: exactly 104 whole numbers, separated by commas, that are
    // a permutation of 0..103; nothing for anything else.
    static std::optional<std::vector<int>> ReadDeal(std::string_view text);
};
