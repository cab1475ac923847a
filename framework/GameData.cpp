/*
 * Holds the one player record of the run and turns it into stored text or bytes and back. Get
 * loads it on first use through LoadStored, LoadString and RecordJson; the game methods then
 * change fields in memory, and FlushData writes the whole record out. g_held owns the record, and
 * g_current repeats its address so that later Get calls need no lock.
 */
#include "framework/GameData.h"

#include "framework/MySystemHelper.h"
#include "framework/PlayerPrefsHelper.h"
#include "framework/RecordJson.h"

#include "engine/core/DateTimeFormat.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/phone/DeviceInfo.h"

#include <atomic>
#include <mutex>

using Tarnwick::Helpers::PlayerPrefsHelper;
using Tarnwick::Helpers::RecordJson;

// Adding or removing a field stops the build here until the number is changed to match.
static_assert(GameData::kFieldCount == 114);

namespace {

std::mutex g_loadMutex;
std::unique_ptr<GameData> g_held;
std::atomic<GameData*> g_current{nullptr};

// GetBytes' type mark, before the record's JSON.
constexpr std::string_view kBytesMark = "GameData\n";

// The fresh-record column of GAME_DATA_FIELDS.
struct KeepTag {};
// Stands for a list that is present but empty, which differs from an absent one.
struct EmptyListTag {};
constexpr KeepTag kKeep;
constexpr EmptyListTag kEmptyList;

template <typename T>
void SetFresh(T&, KeepTag) {}

template <typename T>
void SetFresh(GameData::ListOf<T>& list, EmptyListTag) {
    list.emplace();
}

// T is deduced from both arguments, so a fresh value must have exactly the field's type: an int
// given for a float field does not compile.
template <typename T>
void SetFresh(T& field, const T& value) {
    field = value;
}

std::string AppVersion() { return engine::Application::version(); }

// The game clock's local time, in the stored date-time form.
std::string GameClockText() { return engine::ToStoredText(MySystemHelper::Now()); }

GameData LoadStored() {
    std::string problem;
    auto stored = PlayerPrefsHelper::ReadString(GameData::string_game_data);
    if (stored) {
        auto record = GameData::LoadString(*stored);
        if (record) return std::move(*record);
        problem = record.error().message;
    } else {
        problem = stored.error().message;
    }
    // This must happen before the fresh record is returned, because a later FlushData writes to
    // the same key and would replace the unread value.
    const std::string aside = PlayerPrefsHelper::KeepAside(GameData::string_game_data);
    engine::Log::Error("player record: " + problem + "; the stored value is kept under " + aside +
                       " and a fresh record is used");
    return GameData::Fresh();
}

}  // namespace

GameData& GameData::Get() {
    // The acquire pairs with the release stores, so a thread that sees the pointer also sees the
    // finished record.
    if (GameData* held = g_current.load(std::memory_order_acquire)) return *held;
    std::lock_guard lock(g_loadMutex);
    if (!g_held) {
        // LoadStored runs under the mutex, which is not recursive, so nothing it calls may call
        // Get.
        g_held = std::make_unique<GameData>(LoadStored());
        g_current.store(g_held.get(), std::memory_order_release);
    }
    return *g_held;
}

void GameData::LoadGameData(const GameData& server_data) {
    {
        std::lock_guard lock(g_loadMutex);
        // A held record is assigned in place, so references handed out by Get stay valid and show
        // the new values.
        if (g_held) {
            *g_held = server_data;
        } else {
            g_held = std::make_unique<GameData>(server_data);
            g_current.store(g_held.get(), std::memory_order_release);
        }
    }
    g_held->FlushData();
}

void GameData::Unload() {
    std::lock_guard lock(g_loadMutex);
    // The pointer is cleared before the record is destroyed, so a later Get loads anew. References
    // taken from Get earlier must not be used after this.
    g_current.store(nullptr, std::memory_order_release);
    g_held.reset();
}

engine::Result<GameData> GameData::LoadString(std::string_view text) {
    if (text.empty()) return Fresh();
    auto invalid = [](const std::string& why) { return engine::Error{engine::ErrorCode::Invalid, why}; };
    GameData record;
    std::size_t known = 0;
    if (auto problem = RecordJson::Overlay(text, record, &known)) {
        if (problem->path.empty()) return invalid("the stored text is " + problem->what);
        return invalid("member " + problem->Text());
    }
    // Without this check, JSON of some other kind would pass as a record of plain defaults; as an
    // error, it makes LoadStored keep the text aside.
    if (known == 0) return invalid("the stored text holds none of the record's members");
    return record;
}

GameData GameData::Fresh() {
    GameData data;
// Each row of GAME_DATA_FIELDS becomes one SetFresh call, and the type of its fresh column picks
// the overload.
#define GAME_DATA_FRESH(type, name, init, fresh) SetFresh(data.name, fresh);
    GAME_DATA_FIELDS(GAME_DATA_FRESH)
#undef GAME_DATA_FRESH
    return data;
}

std::string GameData::ToJsonText() const { return RecordJson::ToText(*this); }

void GameData::FlushData() const { PlayerPrefsHelper::SetString(string_game_data, ToJsonText()); }

void GameData::RestartData() {
    score = 500;
    gameTime = 0.0f;
    gameState = GameState::Send;
    gameStepNumber = 0;
    // Either way the list is present and empty afterwards, even if it was absent before.
    if (recordStep) recordStep->clear();
    else recordStep.emplace();
    curr_round_magicCount = 0;
}

std::string GameData::GetPlayerId() {
    if (player_id.empty()) player_id = engine::Guid::NewGuid();
    return player_id;
}

void GameData::UpdateData() {
    // Called for its side effect: it fills in a missing player_id.
    GetPlayerId();
    device_id = engine::DeviceInfo::deviceUniqueIdentifier();
}

void GameData::ChangeType() { nextType = gameType; }

void GameData::ResetAd() {
    AdNumber = 0;
    AdTime = 0.0f;
}

bool GameData::JudgeAd() {
    // After a first win this holds back until AdTime reaches 30 or AdNumber reaches 5: 12 and 4
    // give false and keep counting, 12 and 5 give true and reset both. Before a first win each
    // call resets both and returns false.
    if (firstWin && !(AdTime >= 30.0f || AdNumber > 4)) return false;
    ResetAd();
    return firstWin;
}

bool GameData::HadRateReady() const { return SuccessNumber > 3; }

bool GameData::RateDaysEnough() const {
    if (!dateTime) return false;
    if (!RateTime) return true;
    return CompareValue(*dateTime, *RateTime, 3);
}

bool GameData::CompareValue(const Date& date1, const Date& date2, int number) {
    if (date1.year != date2.year) return true;
    if (date1.month - date2.month > 1 || date2.month - date1.month > 1) return true;
    if (date1.day - date2.day >= number) return true;
    // Counts days across one month end: from 31 January to 2 February is 2 + 31 - 31 = 2, too few
    // for 3, while 3 February gives 3 and passes.
    return date1.month == date2.month + 1 && date1.day + MonthDays(date2) - date2.day >= number;
}

int GameData::MonthDays(const Date& date) { return engine::DateTime::DaysInMonth(date.year, date.month); }

int GameData::GetTodayDate(bool IsSuccess) {
    if (!currentDate) return 0;
    // The very record held in currentDate, not merely an equal date.
    if (TodayDate != currentDate) {
        TodayDate = currentDate;
        TodayWinCount = 0;
        TodayFailedCountForOnceWin = 0;
    }
    // Returns the count with this result included, so the first win or failure after a change of
    // date gives 1.
    return IsSuccess ? ++TodayWinCount : ++TodayFailedCountForOnceWin;
}

std::vector<std::uint8_t> GameData::GetBytes() const {
    const std::string text = std::string(kBytesMark) + ToJsonText();
    return {text.begin(), text.end()};
}

std::optional<GameData> GameData::LoadBytes(const std::vector<std::uint8_t>& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    // The mark alone is refused here, because LoadString would take the empty rest as a request
    // for a fresh record.
    if (!text.starts_with(kBytesMark) || text.size() == kBytesMark.size()) return std::nullopt;
    auto record = LoadString(std::string_view(text).substr(kBytesMark.size()));
    if (!record) return std::nullopt;
    return std::move(*record);
}
