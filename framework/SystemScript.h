#pragma once
#include "engine/scene/Component.h"

namespace Spider {

// On a scene object: commits the stored settings and keeps the evening
// reminders scheduled whenever the application may end unseen (pause, focus
// loss, quit); on a return, announces a theme the older theme record unlocked.
class SystemScript : public engine::Component {
public:
    static constexpr float kNewThemeDelay = 0.5f;

    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

private:
    static void CommitSettings();
    static void ScheduleEveningReminders();
    static void AnnounceNewTheme();
};

}  // namespace Spider
