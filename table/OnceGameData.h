#pragma once
#include "table/GameStep.h"
#include "table/PokerData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Poker;

// The older record of one game: the deal, the cards per pile at the last
// save and the steps played, kept as JSON under its own stored-settings key.
// Nothing of the running game uses it.
class OnceGameData {
public:
    static constexpr const char* OnceGameDataKey = "OnceGameData_Key";

    std::vector<PokerData> initialPokers;
    std::vector<PokerData> pokerDatas;
    std::vector<GameStep> gameSteps;

    // The stored record on first use (a stored text that does not read is
    // kept aside, with a log line), else an empty one; kept for the run.
    static OnceGameData& Instance();
    // Forgets the record of the run (tests, a new run).
    static void Unload();

    void SetInitalPokers(const std::vector<Poker*>& pokers);
    void AddStep(bool parent_face, int index, int old_stack_index, int old_list_index, int current_stack_index,
                 int current_list_index, bool shou);
    void ClearStep();
    void Reset();
    // The cards of each pile into pokerDatas, every one face up as the older
    // game kept them, then the record into the stored settings.
    void Save(const std::map<int, std::vector<Poker*>>& save_map);

    std::string ToJson() const;
    // None when the text is no such record.
    static std::optional<OnceGameData> FromJson(std::string_view text);

private:
    static std::unique_ptr<OnceGameData>& Held();
};
