/*
 * Holds three countdowns and a list of keys that block input, all drained or released
 * independently. Drag and undo look only at their own countdown, while the hand needs both its
 * countdown at 0 and no key left.
 */
#include "table/DisableSystem.h"

#include "engine/core/Time.h"

#include <algorithm>

// The longer time wins and times do not add up: with 0.8 s left, asking for 0.5 s changes nothing.
void DisableSystem::DisableDrag(float duration) { disable_drag_duration = std::max(disable_drag_duration, duration); }

void DisableSystem::DisableUndo(float duration) { disable_undo_duration = std::max(disable_undo_duration, duration); }

void DisableSystem::Disable(float duration) { disable_hand_duration = std::max(disable_hand_duration, duration); }

void DisableSystem::Disable(const std::string& guid) {
    // A key is listed once at most, so one Release undoes repeated calls with it.
    if (std::find(disable_hand_guids.begin(), disable_hand_guids.end(), guid) == disable_hand_guids.end())
        disable_hand_guids.push_back(guid);
}

void DisableSystem::Release(const std::string& guid) { std::erase(disable_hand_guids, guid); }

bool DisableSystem::Available() const { return disable_hand_guids.empty() && disable_hand_duration <= 0; }

void DisableSystem::Update() { RunDown(engine::Time::deltaTime()); }

void DisableSystem::RunDown(float deltaTime) {
    for (float* time : {&disable_drag_duration, &disable_undo_duration, &disable_hand_duration})
        *time = std::max(0.0f, *time - deltaTime);
}
