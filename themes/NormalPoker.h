#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}

// A card view of the card-unlock animation: its turning part and whether it
// is shown open.
class NormalPoker : public engine::Component {
public:
    engine::Handle<engine::Transform> rotate_transform;
    bool poker_opening = false;
};
