#pragma once
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class Mask;
class RectMask2D;

// What UI roles a component plays, worked out once per concrete type: the
// draw, hit and layout walks visit every component of every node each frame,
// and a lookup beats a chain of dynamic_casts.
namespace ui_kind {

enum : std::uint32_t {
    Graphic = 1u << 0,
    Canvas = 1u << 1,
    CanvasGroup = 1u << 2,
    Mask = 1u << 3,
    RectMask2D = 1u << 4,
    RaycastFilter = 1u << 5,
    GraphicRaycaster = 1u << 6,
    LayoutElement = 1u << 7,
    LayoutController = 1u << 8,
    LayoutGroup = 1u << 9,
    LayoutSelfController = 1u << 10,
    LayoutIgnorer = 1u << 11,
    MeshModifier = 1u << 12,
};

std::uint32_t Of(const Component* c);

// The first enabled component on go with all of the given kinds, or null.
Component* FindEnabled(const GameObject* go, std::uint32_t kinds);

template <typename T>
T* Enabled(const GameObject* go, std::uint32_t kinds) {
    return static_cast<T*>(FindEnabled(go, kinds));
}

bool HasEnabled(const GameObject* go, std::uint32_t kinds);

// The first enabled component of each role on an object, in one pass.
struct NodeParts {
    engine::Graphic* graphic = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Mask* mask = nullptr;
    engine::RectMask2D* rectMask = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
};
NodeParts PartsOf(const GameObject* go);

}  // namespace ui_kind
}  // namespace engine
