#pragma once

namespace engine {
class Transform;
}

namespace Tarnwick::Extensions {

// Drawing order and removal of particle effects.
class ParticleSystemExtension {
public:
    // Every renderer below the node (particle systems and lines; the node
    // and inactive ones included) draws at that sorting order.
    static void UpdateSortingOrderLayer(engine::Transform* node, int order);
    // Destroys the node once its active systems have played (the longest
    // duration plus 0.5 s); nothing when one loops or none is active.
    static void DestoryParticleSystem(engine::Transform* node);
};

}  // namespace Tarnwick::Extensions
