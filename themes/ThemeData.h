#pragma once
#include "framework/Date.h"
#include "themes/BackGroundType.h"
#include "themes/BackType.h"
#include "themes/FrontType.h"

#include <memory>
#include <string>
#include <vector>

namespace Spider {

// The older theme record the table paints its cards from: the current style
// of each kind (a full copy of it), the win and login-day counters and the
// names of styles unlocked but not yet announced. One per installation,
// stored as JSON text under "ThemeData_Key".
class ThemeData {
public:
    static constexpr const char* kKey = "ThemeData_Key";

    ::Spider::FrontType FrontType;
    ::Spider::BackType BackType;
    ::Spider::BackGroundType GroundType;
    int win_count = 0;
    int log_count = 0;
    std::vector<int> ad_number_list;
    std::shared_ptr<Date> date;  // the last counted login day; unset at first
    std::vector<std::string> theme_names;
    std::vector<std::string> onePoker_Json;
    int rewardVedio_count = 0;
    int show_rewardScene_time = 0;
    bool show_reward_button = false;

    // Read from the stored settings on first use, else made with the first
    // style of each kind. A stored text that does not read is kept aside.
    static ThemeData& Instance();
    // The next Instance reads the stored settings again, as a new run would.
    static void Unload();

    void Save() const;
    // A win counted: the win-locked style this win opens (named in
    // theme_names), or none.
    std::shared_ptr<Theme> AddWinCount();
    // A login day counted while connected to the server's time: the style
    // that day opens, or none. The first counted day opens none.
    std::shared_ptr<Theme> AddLogCount();
    // Clears `theme` when its probe picture is not loaded.
    static void IsInMemory(std::shared_ptr<Theme>& theme);
    void SetType(const Theme& t);

    std::string ToJsonText() const;
    // Null when the text is not a theme record.
    static std::unique_ptr<ThemeData> FromJsonText(const std::string& text);

private:
    std::shared_ptr<Theme> FirstOpenedBy(LockType lockType, int counter) const;
    void AddString(const Theme& theme);
};

}  // namespace Spider
