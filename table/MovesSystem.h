#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

// The older board's move counter; past 50 moves the next deals are easy ones.
class MovesSystem : public engine::Component {
public:
    static constexpr const char* kLabel = "default_layouts/mode_layouts/moves_system/moves_label";
    static constexpr int kEasyAfter = 50;

    int play_moves = 0;
    engine::Handle<engine::Text> timing_label;

    void StartMoves(int play_moves);
    void AppendStep();
    int PlayMoves() const { return play_moves; }
    void Replay();

private:
    void Show();
};
