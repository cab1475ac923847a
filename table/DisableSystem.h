#pragma once
#include "engine/scene/Component.h"

#include <string>
#include <vector>

// The older board's input-disable timers: drag, undo and the whole hand for
// a while, and the hand while any key is held.
class DisableSystem : public engine::Component {
public:
    float disable_drag_duration = 0;
    float disable_undo_duration = 0;
    float disable_hand_duration = 0;
    std::vector<std::string> disable_hand_guids;

    // Each raises its time to at least `duration` seconds.
    void DisableDrag(float duration);
    void DisableUndo(float duration);
    void Disable(float duration);
    void Disable(const std::string& guid);
    void Release(const std::string& guid);
    bool Available() const;
    bool AvailableDrag() const { return disable_drag_duration <= 0; }
    bool AvailableUndo() const { return disable_undo_duration <= 0; }
    void Replay() { disable_hand_guids.clear(); }

    // The times run down by the frame's time and stop at 0.
    void Update() override;
    void RunDown(float deltaTime);
};
