#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace engine {

class GraphicRaycaster;

// One object under the pointer.
struct RaycastResult {
    Handle<GameObject> object;
    Handle<GraphicRaycaster> module;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;  // draw order within all UI; larger is on top
    Vector2 screenPosition;
    Vector3 worldPosition;

    GameObject* gameObject() const { return object.get(); }
    bool isValid() const { return object.get() != nullptr; }
};

}  // namespace engine
