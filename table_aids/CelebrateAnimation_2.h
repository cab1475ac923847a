#pragma once
#include "table_aids/BaseCelebrateAnimation.h"

namespace Spider::Scripts {

// Round the ellipse: the foundations in pairs wait at its top, right, bottom
// and left, each card runs one lap from there, then all go home.
class CelebrateAnimation_2 : public BaseCelebrateAnimation {
public:
    bool Play(Action callback) override;
    void Celebrate_Stage_One();
    void Celebrate_Stage_Two();
    void Celebrate_Stage_Three();

    engine::Vector2 targetCenter{};
};

}  // namespace Spider::Scripts
