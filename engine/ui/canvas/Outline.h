#pragma once
#include "engine/ui/canvas/Shadow.h"

namespace engine {

// Four shadows, one towards each diagonal.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine
