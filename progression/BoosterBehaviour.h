#pragma once
#include "framework/DelayBehaviour.h"

#include <string>

// The base of the widgets that stand for one booster id.
class BoosterBehaviour : public Tarnwick::Helpers::DelayBehaviour {
public:
    std::string booster;  // "booster_coins" or "booster_magic", set in the template
};
