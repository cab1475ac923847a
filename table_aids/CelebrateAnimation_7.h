#pragma once
#include "table_aids/BaseCelebrateAnimation.h"

namespace Spider::Scripts {

// A heart: the cards gather at its foot and run up its two Bezier halves to
// the dip at its top, even foundations right, odd ones left, then go home.
class CelebrateAnimation_7 : public BaseCelebrateAnimation {
public:
    bool Play(Action callback) override;
    void Celebrate_Stage_One();
    void Celebrate_Stage_Two();
    void Celebrate_Stage_Three();

    // 27 samples of each half, then its end point; both start at the foot.
    std::vector<engine::Vector2> right_paths;
    std::vector<engine::Vector2> left_paths;
};

}  // namespace Spider::Scripts
