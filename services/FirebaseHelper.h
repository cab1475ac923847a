#pragma once
#include <string_view>

// The analytics hooks: they take their calls and report nothing, so that a
// reporting service can be attached behind them later.
class FirebaseHelper {
public:
    static void Initialized() {}
    static void LogEvent(std::string_view /*event_name*/) {}
};
