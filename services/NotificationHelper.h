#pragma once
#include "framework/SingletonBehaviour.h"

#include "engine/scene/routine/Routine.h"

// The midday reminders while the game is in use: at start-up and after every
// return from the background the reminders are replaced by one at 12:10 on
// each of the next six days.
class NotificationHelper : public Tarnwick::Helpers::SingletonBehaviour<NotificationHelper> {
public:
    static constexpr int kMiddayDays = 6;

    void Initialized();
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine Running();

    engine::RoutineHandle running_;
};
