#pragma once
#include "framework/BaseScene.h"

#include "engine/core/DateTime.h"

#include <functional>

// The daily-challenge calendar ("challenges_scene"), opened by its caller.
// For now it shows no month: its close button closes it and runs the action,
// and a won day shows the popup a moment before it closes itself.
class ChallengesScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "challenges_scene";
    using Action = std::function<void()>;
    static constexpr float kStampSeconds = 1.5f;

    void StartChallenges(Action callAction);
    void StartChallenges(const engine::DateTime& view_date_time, Action callAction);
    // The completion stamp of that day; with is_auto_close the calendar then
    // closes as its close button would.
    void StartLevelCompleted(const engine::DateTime& daily_challenge_date, bool is_auto_close);
    // As the close button: closes the calendar, then runs the action.
    void CloseCalendar();

private:
    Action closed;
};
