#pragma once
#include <functional>

// The prize wheel's day and game counters. The table shows its wheel button
// while remian_video_wheel_number is above 4.
class WheelHelper {
public:
    // Once per calendar day: one free spin and the offer back at once.
    static void NewDaily();
    static void ReastNewDaily();
    // Counts a finished game, once the player has played at least four.
    static void AddDaily();
    // The wheel popup; `callAction` hears whether a spin's reward was collected
    // once it has closed.
    static void ShowWheel(std::function<void(bool)> callAction);
};
