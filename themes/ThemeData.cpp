/*
 * Keeps one theme record for the process, made on first use from the stored JSON text or, when
 * that is missing or unreadable, from the first style of each kind in the config. Counting a win
 * or a login day looks for the locked style that this step opens and hands it to the caller,
 * unless IsInMemory finds its picture not loaded. Changes stay in memory until the caller uses
 * Save, and Unload drops them.
 */
#include "themes/ThemeData.h"

#include "framework/LoaderHelper.h"
#include "framework/MyStateManager.h"
#include "framework/MySystemHelper.h"
#include "framework/PlayerPrefsHelper.h"
#include "framework/ServerHelper.h"
#include "themes/ThemeConfigA.h"
#include "themes/ThemeJson.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Spider {
namespace {

constexpr int kVideosPerDay = 20;

// The one record, shared by Instance and Unload. As a static inside the function it is made on
// first call, whatever the order of other static objects.
std::unique_ptr<ThemeData>& Held() {
    static std::unique_ptr<ThemeData> held;
    return held;
}

std::unique_ptr<ThemeData> MadeFromConfig() {
    auto record = std::make_unique<ThemeData>();
    auto config = Configs::ThemeConfigA::GetGameConfigDefault();
    if (!config) {
        engine::Log::Warning("ThemeData: no ThemeConfigA; the styles start empty");
        return record;
    }
    // A kind whose list is empty keeps its default style with an empty name.
    if (!config->frontTypes.empty()) record->FrontType = config->frontTypes.front();
    if (!config->backTypes.empty()) record->BackType = config->backTypes.front();
    if (!config->backGroundTypes.empty()) record->GroundType = config->backGroundTypes.front();
    return record;
}

// A missing key or a value of the wrong type leaves `value` as it was, so one bad field does not
// cost the whole record. get throws before the assignment takes place.
template <typename T>
void Read(const ThemeJsonValue& j, const char* key, T& value) {
    auto it = j.find(key);
    if (it == j.end()) return;
    try {
        value = it->get<T>();
    } catch (const nlohmann::json::exception&) {
    }
}

}  // namespace

ThemeData& ThemeData::Instance() {
    auto& held = Held();
    if (held) return *held;
    if (Spider::MyStateManager::HasKey(kKey)) {
        held = FromJsonText(Spider::MyStateManager::GetString(kKey));
        if (!held) {
            // Put aside before a new record is made, because the next Save writes to the same key
            // and would overwrite the unreadable text.
            const std::string aside = Tarnwick::Helpers::PlayerPrefsHelper::KeepAside(kKey);
            engine::Log::Error(std::string("ThemeData: the stored record does not read; it is kept under ") + aside +
                               " and a new one is used");
        }
    }
    if (!held) held = MadeFromConfig();
    return *held;
}

// References taken from Instance earlier are dangling after this.
void ThemeData::Unload() { Held().reset(); }

void ThemeData::Save() const { Spider::MyStateManager::SetString(kKey, ToJsonText()); }

std::string ThemeData::ToJsonText() const {
    ThemeJsonValue j = ThemeJsonValue::object();
    j["FrontType"] = FrontType;
    j["BackType"] = BackType;
    j["GroundType"] = GroundType;
    j["win_count"] = win_count;
    j["log_count"] = log_count;
    j["ad_number_list"] = ad_number_list;
    // An unset date is written as zeros, as the stored format has no null.
    j["date"] = DateToJson(date ? *date : Date());
    j["theme_names"] = theme_names;
    j["onePoker_Json"] = onePoker_Json;
    j["rewardVedio_count"] = rewardVedio_count;
    j["show_rewardScene_time"] = show_rewardScene_time;
    j["show_reward_button"] = show_reward_button;
    // Written on one line without indentation. With `replace`, bytes that are not valid UTF-8
    // become a replacement character instead of making dump throw.
    return j.dump(-1, ' ', false, ThemeJsonValue::error_handler_t::replace);
}

std::unique_ptr<ThemeData> ThemeData::FromJsonText(const std::string& text) {
    // The last argument turns exceptions off: bad text gives a discarded value, checked on the
    // next line.
    ThemeJsonValue j = ThemeJsonValue::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return nullptr;
    auto record = std::make_unique<ThemeData>();
    if (auto it = j.find("FrontType"); it != j.end()) from_json(*it, record->FrontType);
    if (auto it = j.find("BackType"); it != j.end()) from_json(*it, record->BackType);
    if (auto it = j.find("GroundType"); it != j.end()) from_json(*it, record->GroundType);
    Read(j, "win_count", record->win_count);
    Read(j, "log_count", record->log_count);
    Read(j, "ad_number_list", record->ad_number_list);
    if (auto it = j.find("date"); it != j.end() && it->is_object())
        record->date = std::make_shared<Date>(DateFromJson(*it, Date()));
    Read(j, "theme_names", record->theme_names);
    Read(j, "onePoker_Json", record->onePoker_Json);
    Read(j, "rewardVedio_count", record->rewardVedio_count);
    Read(j, "show_rewardScene_time", record->show_rewardScene_time);
    Read(j, "show_reward_button", record->show_reward_button);
    return record;
}

// `counter` is the count before the current step is added. With lockCount 5 and 4 wins so far, 5 -
// 4 is 1 and this win opens the style; at the next win the difference is 0, so it is not reported
// again. When several styles share a count, only the first in GetAll's order is returned.
std::shared_ptr<Theme> ThemeData::FirstOpenedBy(LockType lockType, int counter) const {
    auto config = Configs::ThemeConfigA::GetGameConfigDefault();
    if (!config) return nullptr;
    for (auto& theme : config->GetAll()) {
        const LockTheme& lock = theme->lockTheme;
        if (lock.IsLock && lock.lockType == lockType && lock.lockCount - counter == 1) return theme;
    }
    return nullptr;
}

void ThemeData::AddString(const Theme& theme) {
    if (std::find(theme_names.begin(), theme_names.end(), theme.name) == theme_names.end())
        theme_names.push_back(theme.name);
}

std::shared_ptr<Theme> ThemeData::AddWinCount() {
    std::shared_ptr<Theme> opened = FirstOpenedBy(LockType::WinTime, win_count);
    // Noted before IsInMemory may clear `opened`, so the name stays in theme_names even when the
    // caller gets null.
    if (opened) AddString(*opened);
    ++win_count;
    IsInMemory(opened);
    return opened;
}

// Without a connection nothing changes. The first counted day only sets the date, the video count
// and log_count. After that a style with lockCount 3 opens when log_count is still 2, which is the
// third counted day.
std::shared_ptr<Theme> ThemeData::AddLogCount() {
    if (!Tarnwick::Helpers::ServerHelper::Get()->IsConnect) return nullptr;
    const Date today(MySystemHelper::Now());
    if (!date) {
        date = std::make_shared<Date>(today);
        rewardVedio_count = kVideosPerDay;
        ++log_count;
        return nullptr;
    }
    // The same day again, or a clock set back, counts nothing and keeps the stored date.
    if (today.CompareTo(*date) <= 0) return nullptr;
    *date = today;
    rewardVedio_count = kVideosPerDay;
    std::shared_ptr<Theme> opened = FirstOpenedBy(LockType::LogGame, log_count);
    ++log_count;
    IsInMemory(opened);
    return opened;
}

void ThemeData::IsInMemory(std::shared_ptr<Theme>& theme) {
    if (!theme) return;
    std::string probe;
    // A face style's name is its folder; the pack index knows whole paths and bare names.
    if (dynamic_cast<const ::Spider::FrontType*>(theme.get()))
        probe = "Assets/Builds/themes/poker_fronts/" + theme->name + "/black_poker_1.png";
    else if (dynamic_cast<const ::Spider::BackType*>(theme.get())) probe = "poker_back_2.png";
    else if (dynamic_cast<const ::Spider::BackGroundType*>(theme.get())) probe = theme->name + "_Vertical.png";
    // A plain Theme matches none of the casts, so its probe stays empty and it is cleared too.
    if (probe.empty() || !Tarnwick::Helpers::LoaderHelper::IsAssetInMemory(probe)) theme.reset();
}

// Copies the whole style into the member of its kind without saving it. The classes are written
// with ::Spider:: because the members FrontType and BackType hide the class names here.
void ThemeData::SetType(const Theme& t) {
    if (auto* front = dynamic_cast<const ::Spider::FrontType*>(&t)) FrontType = *front;
    else if (auto* back = dynamic_cast<const ::Spider::BackType*>(&t)) BackType = *back;
    else if (auto* ground = dynamic_cast<const ::Spider::BackGroundType*>(&t)) GroundType = *ground;
}

}  // namespace Spider
