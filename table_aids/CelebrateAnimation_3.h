#pragma once
#include "table_aids/BaseCelebrateAnimation.h"

namespace Spider::Scripts {

// A diamond on the ellipse's top, right, bottom and left: the foundations
// wait at its corners, the cards run three of its edges one after another,
// then all go home.
class CelebrateAnimation_3 : public BaseCelebrateAnimation {
public:
    bool Play(Action callback) override;
    void Celebrate_Stage_One();
    void Celebrate_Stage_Two();
    void Celebrate_Stage_Three();

private:
    // Top, right, bottom, left.
    static engine::Vector2 Corner(std::size_t corner);
};

}  // namespace Spider::Scripts
