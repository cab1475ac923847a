#pragma once
#include "framework/Date.h"
#include "framework/GameDataFields.h"
#include "framework/RecordFields.h"
#include "menus/StatisticsData.h"
#include "progression/BoosterConfig.h"
#include "progression/DailyMissionData.h"
#include "table/GameState.h"
#include "table/GameType.h"
#include "table/PokerIndex.h"
#include "table/RecordStep.h"
#include "table_aids/SolitaireResult.h"
#include "themes/PokerFrontData.h"

#include "engine/core/Result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The player record: settings, progress, currencies, themes, daily-feature
// state, the current game with its saved table and undo history. One record
// is held for the whole run; every change lives in memory until FlushData.
//
// Stored under "vospel__game_data" as Base64 of the UTF-8 text of its JSON
// (RecordJson.h: one member per field, in field order). A stored value that
// cannot be read is moved aside to a side key, never written over, and a
// fresh record is used.
class GameData {
public:
    template <typename T>
    using ListOf = Tarnwick::Helpers::ListOf<T>;

    static constexpr const char* string_game_data = "vospel__game_data";

    SPIDER_RECORD(GAME_DATA_FIELDS)

    // The held record, read from the stored settings on first use.
    static GameData& Get();
    // Makes `server_data` the held record and writes it at once.
    static void LoadGameData(const GameData& server_data);
    // Drops the held record unwritten; the next Get reads the stored value
    // again, as a new run would.
    static void Unload();

    // Empty text gives a fresh record; other text is the record's JSON laid
    // over the constructor's values. ErrorCode::Invalid, saying what is wrong,
    // when the text is not JSON, not an object, holds none of the record's
    // members or a member of the wrong type.
    static engine::Result<GameData> LoadString(std::string_view text);
    // The constructor's values with a fresh record's on top.
    static GameData Fresh();
    // The stored JSON text, not indented.
    std::string ToJsonText() const;

    // Writes the record to the stored settings (not committing them to disk).
    void FlushData() const;
    // Resets the current game's fields for a new deal; writes nothing.
    void RestartData();

    // player_id, first set to a new GUID text when empty.
    std::string GetPlayerId();
    void UpdateData();
    void ChangeType();
    void ResetAd();
    bool JudgeAd();
    bool HadRateReady() const;
    bool RateDaysEnough() const;
    static bool CompareValue(const Date& date1, const Date& date2, int number);
    static int MonthDays(const Date& date);
    int GetTodayDate(bool IsSuccess);

    // A binary round trip of the record; LoadBytes gives nothing for bytes
    // that are not a GameData from GetBytes.
    std::vector<std::uint8_t> GetBytes() const;
    static std::optional<GameData> LoadBytes(const std::vector<std::uint8_t>& bytes);
};
