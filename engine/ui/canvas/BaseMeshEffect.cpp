/*
 * Finds the graphic beside a mesh effect and flags its vertices for rebuilding; without a graphic
 * nothing happens.
 */
#include "engine/ui/canvas/BaseMeshEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::MarkGraphicDirty() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace engine
