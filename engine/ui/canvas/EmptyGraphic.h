#pragma once
#include "engine/ui/canvas/Graphic.h"

namespace engine {

// Draws nothing but takes part in hit tests: an invisible touch area.
class EmptyGraphic : public Graphic {
public:
    void AppendDrawCommands(UiDrawContext&) override {}

protected:
    void OnPopulateMesh(VertexHelper&) override {}
};

}  // namespace engine
