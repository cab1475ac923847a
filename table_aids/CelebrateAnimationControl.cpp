/*
 * Makes the five celebrations once and starts one of them by its position in the vector, which is
 * not the class number: index 4 starts CelebrateAnimation_7. Both ways in hand the callback on to
 * the chosen entry and report its refusal.
 */
#include "table_aids/CelebrateAnimationControl.h"

#include "table_aids/CelebrateAnimation_0.h"
#include "table_aids/CelebrateAnimation_1.h"
#include "table_aids/CelebrateAnimation_2.h"
#include "table_aids/CelebrateAnimation_3.h"
#include "table_aids/CelebrateAnimation_7.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <string>

namespace Spider::Scripts {

CelebrateAnimationControl::CelebrateAnimationControl() {
    animations.push_back(std::make_unique<CelebrateAnimation_0>());
    animations.push_back(std::make_unique<CelebrateAnimation_1>());
    animations.push_back(std::make_unique<CelebrateAnimation_2>());
    animations.push_back(std::make_unique<CelebrateAnimation_3>());
    animations.push_back(std::make_unique<CelebrateAnimation_7>());
    static_assert(kMembers == 5, "one entry a member made above");
}

CelebrateAnimationControl::~CelebrateAnimationControl() = default;

int CelebrateAnimationControl::Play(int index, Action callback) {
    const int count = static_cast<int>(animations.size());
    if (index < 0 || index >= count) index = engine::Random::Global().Range(0, count);
    // The clamp holds the draw to 0..4 whatever Range makes of its upper bound.
    index = std::clamp(index, 0, count - 1);
    return animations[static_cast<std::size_t>(index)]->Play(std::move(callback)) ? index : -1;
}

// Unlike Play it never swaps a bad index for a random one, so a wrong number shows up in the log.
bool CelebrateAnimationControl::TestPlay(int index, Action callback) {
    if (index < 0 || index >= static_cast<int>(animations.size())) {
        engine::Log::Warning("celebration: no animation " + std::to_string(index));
        return false;
    }
    return animations[static_cast<std::size_t>(index)]->Play(std::move(callback));
}

}  // namespace Spider::Scripts
