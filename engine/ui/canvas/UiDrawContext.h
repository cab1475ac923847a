#pragma once
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

#include <string>

namespace engine {

class Camera;

// World space of a canvas to draw-list pixels (origin top-left, y down).
struct UiScreenMapping {
    bool camera = false;
    Vector3 eye;
    float pixelsPerUnit = 1;
    float width = 0;
    float height = 0;

    static UiScreenMapping For(const Camera* camera);
    Vector2 ToDraw(Vector3 world) const {
        float x = world.x, y = world.y;
        if (camera) {
            x = (x - eye.x) * pixelsPerUnit + width * 0.5f;
            y = (y - eye.y) * pixelsPerUnit + height * 0.5f;
        }
        return {x, height - y};
    }
};

// What a graphic needs to append its draw commands.
struct UiDrawContext {
    DrawList* list = nullptr;
    UiScreenMapping screen;
    const Matrix4x4* localToWorld = nullptr;
    float alpha = 1;  // canvas groups above
    std::string source;

    Vector2 Map(Vector3 local) const { return screen.ToDraw(localToWorld->MultiplyPoint(local)); }
    // Map of a local direction, for text size and turn.
    Vector2 MapVector(Vector3 localDir) const { return Map(localDir) - Map({0, 0, 0}); }
};

}  // namespace engine
