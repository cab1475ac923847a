#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "framework/SingletonBehaviour.h"

#include <functional>

namespace Tarnwick::Helpers {

// Tells listeners, once, how long the application was out of focus: each
// listener hears the next return and is then dropped.
class AppActiveHelper : public SingletonBehaviour<AppActiveHelper> {
public:
    using Handler = std::function<void(float)>;

    // The seconds spent away.
    engine::Event<float> _eventFloat;
    // The device's local time when focus was lost (at creation until then).
    engine::DateTime LeaveDataTime;

    AppActiveHelper();

    // A missing handler is ignored.
    void Append(Handler handler);

    void OnApplicationFocus(bool focus) override;
};

}  // namespace Tarnwick::Helpers
