#pragma once
#include "table_aids/BaseCelebrateAnimation.h"

namespace Spider::Scripts {

// A five-pointed star: five groups of cards gather on the points of a
// pentagon, each group jumps two points on, then all go home.
class CelebrateAnimation_1 : public BaseCelebrateAnimation {
public:
    bool Play(Action callback) override;
    void Celebrate_Stage_One();
    void Celebrate_Stage_Two();
    void Celebrate_Stage_Three();

    // The pentagon's points on the screen.
    std::vector<engine::Vector2> paths;
    // The five groups, in foundation order: four of 20, the last of 24.
    std::vector<std::vector<engine::Handle<engine::Transform>>> transforms;
};

}  // namespace Spider::Scripts
