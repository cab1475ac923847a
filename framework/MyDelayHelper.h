#pragma once
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>

// Runs one action once the game clock (MySystemHelper) has passed a moment,
// so the wait runs on while the game is paused. One helper per style, on an
// object named "delays/{style}" (a name, not a path); it goes once it fired.
class MyDelayHelper : public engine::Component {
public:
    using Action = std::function<void()>;

    // Starts the helper of that style, made when there is none; a later call
    // of the same style replaces the moment and the action.
    static void DelayRunning(std::string_view delay_style, float duration, Action callAction);

    void StartDelayRunning(float duration, Action callAction);

    void Update() override;

    engine::DateTime system_time = engine::DateTime::MaxValue();
    Action callAction;
};
