/*
 * Makes an id from an object's instance id; null leaves it unset.
 */
#include "engine/tween/TweenId.h"

#include "engine/scene/Object.h"

namespace engine {

TweenId::TweenId(const Object* object) {
    if (!object) return;
    kind_ = Kind::Object;
    number_ = object->GetInstanceID();
}

}  // namespace engine
