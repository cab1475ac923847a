/*
 * Turns the object every frame by multiplying a small step, sized by the frame's time, onto its
 * local rotation.
 */
#include "ui_kit/Rotate.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Effects {

void Rotate::Update() {
    engine::Transform* t = transform();
    t->SetLocalRotation(t->localRotation() * engine::Quaternion::Euler({0, 0, -speed * engine::Time::deltaTime()}));
}

}  // namespace Tarnwick::Effects
