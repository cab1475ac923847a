#pragma once

namespace engine {
class Transform;
}

namespace Tarnwick::Extensions {

// Operations on scene nodes. Only what the pool needs is here so far.
class TransformExtension {
public:
    // Destroys every direct child (the list is taken first); nothing for null
    // or a node without children.
    static void DestroyChild(engine::Transform* node);
};

}  // namespace Tarnwick::Extensions
