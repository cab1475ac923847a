#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/canvas/VertexHelper.h"

namespace engine {

class Graphic;

// Edits the mesh of the graphic on the same object after it is built.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// A mesh effect component: switching it on or off rebuilds the graphic.
class BaseMeshEffect : public Component, public IMeshModifier {
public:
    Graphic* graphic() const;

    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }

protected:
    void MarkGraphicDirty() const;
};

}  // namespace engine
