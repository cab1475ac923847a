#pragma once
#include "engine/ui/canvas/Text.h"

#include <optional>
#include <vector>

namespace Tarnwick::UI::UIs {

// A frame-rate read-out: the render and game frame rates (and frame times)
// averaged over the last Rate frames. It shows nothing until Rate frames
// have been measured.
class UIForceRenderRate : public engine::Text {
public:
    int Rate = 50;
    float lastRealtime = 0;
    float lastTime = 0;
    std::vector<float> realtimeDeltas;
    std::vector<float> timeDeltas;
    int realtimeDeltaPos = 0;
    int timeDeltaPos = 0;
    float realtimeDeltasSum = 0;
    float timeDeltasSum = 0;

    void Update() override;
    // One frame with real time r and game time t (seconds).
    void Measure(float realtime, float time);

private:
    // Feeds one sample into a moving average over Rate samples: nothing until
    // Rate samples are held, then their mean.
    std::optional<float> Average(float sample, std::vector<float>& samples, int& pos, float& sum) const;
};

}  // namespace Tarnwick::UI::UIs
