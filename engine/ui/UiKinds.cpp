/*
 * Sorts components into UI roles, held as bits in one number per concrete type. Of looks the bits
 * up by type and calls Compute on the first meeting with a type. FindEnabled, HasEnabled and
 * PartsOf test those bits instead of casting, and they count a component only while it is active
 * and enabled.
 */
#include "engine/ui/UiKinds.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/BaseMeshEffect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectMask2D.h"

#include <typeinfo>
#include <unordered_map>

namespace engine::ui_kind {
namespace {

std::uint32_t Compute(const Component* c) {
    std::uint32_t k = 0;
    // Drops const just to fit the cast targets below; nothing is changed through m.
    auto* m = const_cast<Component*>(c);
    // Inside ui_kind the bare name Graphic is the bit, so the class needs its engine prefix.
    if (dynamic_cast<engine::Graphic*>(m)) k |= Graphic;
    if (dynamic_cast<engine::Canvas*>(m)) k |= Canvas;
    if (dynamic_cast<engine::CanvasGroup*>(m)) k |= CanvasGroup;
    if (dynamic_cast<engine::Mask*>(m)) k |= Mask;
    if (dynamic_cast<engine::RectMask2D*>(m)) k |= RectMask2D;
    if (dynamic_cast<ICanvasRaycastFilter*>(m)) k |= RaycastFilter;
    if (dynamic_cast<engine::GraphicRaycaster*>(m)) k |= GraphicRaycaster;
    if (dynamic_cast<ILayoutElement*>(m)) k |= LayoutElement;
    if (dynamic_cast<ILayoutController*>(m)) k |= LayoutController;
    if (dynamic_cast<ILayoutGroup*>(m)) k |= LayoutGroup;
    if (dynamic_cast<ILayoutSelfController*>(m)) k |= LayoutSelfController;
    if (dynamic_cast<ILayoutIgnorer*>(m)) k |= LayoutIgnorer;
    if (dynamic_cast<IMeshModifier*>(m)) k |= MeshModifier;
    return k;
}

}  // namespace

std::uint32_t Of(const Component* c) {
    // Keyed by the type's identity; main thread only, like all UI work.
    static std::unordered_map<const std::type_info*, std::uint32_t> cache;
    // Gives the type of the actual object, not Component, so c must not be null.
    const std::type_info* type = &typeid(*c);
    auto it = cache.find(type);
    if (it != cache.end()) return it->second;
    return cache.emplace(type, Compute(c)).first->second;
}

Component* FindEnabled(const GameObject* go, std::uint32_t kinds) {
    // One component must carry all the bits asked for; bits spread over two do not match. With
    // kinds 0 the first enabled component matches.
    for (auto& c : go->components())
        if ((Of(c.get()) & kinds) == kinds && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}

bool HasEnabled(const GameObject* go, std::uint32_t kinds) { return FindEnabled(go, kinds) != nullptr; }

NodeParts PartsOf(const GameObject* go) {
    NodeParts p;
    for (auto& owned : go->components()) {
        Component* c = owned.get();
        std::uint32_t k = Of(c);
        if (!(k & (Graphic | Canvas | CanvasGroup | Mask | RectMask2D | GraphicRaycaster)) || !c->isActiveAndEnabled())
            continue;
        // The static_cast is valid because Compute set this bit from a dynamic_cast to the same
        // class. The first enabled component of a role is kept.
        if ((k & Graphic) && !p.graphic) p.graphic = static_cast<engine::Graphic*>(c);
        if ((k & Canvas) && !p.canvas) p.canvas = static_cast<engine::Canvas*>(c);
        if ((k & CanvasGroup) && !p.group) p.group = static_cast<engine::CanvasGroup*>(c);
        if ((k & Mask) && !p.mask) p.mask = static_cast<engine::Mask*>(c);
        if ((k & RectMask2D) && !p.rectMask) p.rectMask = static_cast<engine::RectMask2D*>(c);
        if ((k & GraphicRaycaster) && !p.raycaster) p.raycaster = static_cast<engine::GraphicRaycaster*>(c);
    }
    return p;
}

}  // namespace engine::ui_kind
