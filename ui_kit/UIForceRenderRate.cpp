/*
 * Turns the time between frames into two moving averages, one of real time and one of game time,
 * and writes both into its own text. Update reads the clocks, Measure forms the differences, and
 * Average keeps each history as a ring with a running sum.
 */
#include "ui_kit/UIForceRenderRate.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <numeric>

namespace Tarnwick::UI::UIs {
namespace {

std::string Line(const char* what, float average) {
    // An average of 0.02 s reads as 50.0 (20.0ms).
    return std::string(what) + engine::FormatNumber(1 / average, "0.0") + " (" +
           engine::FormatNumber(average * 1000, "0.0") + "ms)";
}

}  // namespace

void UIForceRenderRate::Update() { Measure(engine::Time::realtimeSinceStartup(), engine::Time::time()); }

void UIForceRenderRate::Measure(float realtime, float time) {
    // The first call has no earlier time to subtract, so it only stores the clocks.
    if (time > 0 && lastRealtime > 0) {
        auto real = Average(realtime - lastRealtime, realtimeDeltas, realtimeDeltaPos, realtimeDeltasSum);
        auto game = Average(time - lastTime, timeDeltas, timeDeltaPos, timeDeltasSum);
        if (real && game) SetText(Line("Render FPS: ", *real) + "\n" + Line("Game FPS: ", *game));
    }
    lastRealtime = realtime;
    lastTime = time;
}

std::optional<float> UIForceRenderRate::Average(float sample, std::vector<float>& samples, int& pos,
                                                float& sum) const {
    // A Rate below 1 counts as 1, which keeps the divisor and the modulus above zero.
    const std::size_t k = static_cast<std::size_t>(std::max(Rate, 1));
    if (samples.size() < k) {
        // Oldest first, so a history that grows (Rate raised) keeps its order.
        std::rotate(samples.begin(), samples.begin() + std::min<std::size_t>(pos, samples.size()), samples.end());
        pos = 0;
        samples.push_back(sample);
        sum += sample;
        return std::nullopt;
    }
    if (samples.size() > k) {  // Rate lowered: the oldest samples go
        // Oldest first, so the front can be erased: with 5 samples, pos 2 and k = 3, slots 2 and 3
        // go and 4, 0, 1 stay.
        std::rotate(samples.begin(), samples.begin() + std::min<std::size_t>(pos, samples.size()), samples.end());
        samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(samples.size() - k));
        pos = 0;
        sum = std::accumulate(samples.begin(), samples.end(), 0.0f);
    }
    // In a full ring pos is the oldest sample, so its value leaves the sum as the new one enters.
    sum += sample - samples[static_cast<std::size_t>(pos)];
    samples[static_cast<std::size_t>(pos)] = sample;
    pos = static_cast<int>((static_cast<std::size_t>(pos) + 1) % k);
    return sum / static_cast<float>(k);
}

}  // namespace Tarnwick::UI::UIs
