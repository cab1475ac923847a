#pragma once
#include "engine/core/Vector3.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
}

// A picture (with an optional caption) that pops up at one place under a
// parent and flies to another, then goes away: the coins and stars of the
// rewards after a win flying into the menu strip.
class RewardFlight {
public:
    // Seconds from the pop to the arrival.
    static constexpr float kPop = 0.25f;
    static constexpr float kFlight = 0.6f;

    static engine::GameObject* Fly(engine::Transform* parent, const std::string& sprite, const std::string& caption,
                                   engine::Vector3 from, engine::Vector3 to);
};
