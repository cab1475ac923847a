#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

// Draws nothing but takes part in hit tests: an invisible touch area.
class EmptyGraphic : public Graphic {
public:
    const char* TypeName() const override { return "EmptyGraphic"; }
    void AppendDrawCommands(UiDrawContext&) override {}

protected:
    void OnPopulateMesh(VertexHelper&) override {}
};

}  // namespace engine
