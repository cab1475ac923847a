#pragma once
#include "table_aids/BaseCelebrateAnimation.h"

namespace Spider::Scripts {

// Gather, scatter, return: every card to the screen centre, then each to a
// random point at a random angle, then the foundations home one by one.
class CelebrateAnimation_0 : public BaseCelebrateAnimation {
public:
    bool Play(Action callback) override;
    void Celebrate_Stage_One();
    void Celebrate_Stage_Two();
    void Celebrate_Stage_Three();
};

}  // namespace Spider::Scripts
