#include "framework/TransformExtension.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Extensions {

void TransformExtension::DestroyChild(engine::Transform* node) {
    if (!node) return;
    const std::vector<engine::Transform*> children = node->children();
    for (engine::Transform* child : children) engine::Object::Destroy(child->gameObject());
}

}  // namespace Tarnwick::Extensions
