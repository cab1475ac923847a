#pragma once
#include "table_aids/BaseCelebrateAnimation.h"

#include <memory>
#include <vector>

namespace Spider::Scripts {

// The celebration family's holder: members 0, 1, 2, 3 and 7, in this order.
class CelebrateAnimationControl {
public:
    using Action = BaseCelebrateAnimation::Action;

    // The entries the holder makes.
    static constexpr int kMembers = 5;

    CelebrateAnimationControl();
    ~CelebrateAnimationControl();
    CelebrateAnimationControl(const CelebrateAnimationControl&) = delete;
    CelebrateAnimationControl& operator=(const CelebrateAnimationControl&) = delete;

    // Entry `index`; one drawn at random (engine::Random::Global) when it is
    // out of range. The index played, or -1 when the table is not won.
    int Play(int index, Action callback);
    // Entry `index` as given: false, with a log line, when there is none or
    // the table is not won.
    bool TestPlay(int index, Action callback);

    std::vector<std::unique_ptr<BaseCelebrateAnimation>> animations;
};

}  // namespace Spider::Scripts
