#pragma once
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/canvas/UiDrawContext.h"

#include <cstdint>

namespace engine {

class Canvas;
class Transform;
class World;

// Turns the UI into a draw list each frame (Render phase) and hands it to the
// renderer: canvases bottom first (the overlay pass last), graphics in
// hierarchy order, canvas-group alpha applied, masks as clip rectangles.
// Coordinates are screen pixels with the origin at the top-left.
class UiRenderService {
public:
    explicit UiRenderService(World& world);
    ~UiRenderService();
    UiRenderService(const UiRenderService&) = delete;
    UiRenderService& operator=(const UiRenderService&) = delete;

    static UiRenderService& Of(World& world);

    // Not owned; null stops building lists in the Render phase.
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }
    // Node paths in DrawCommand::source (on by default; tests read them).
    void SetRecordSources(bool on) { recordSources_ = on; }
    void SetClearColor(Color c) { clearColor_ = c; }

    void Build(DrawList& list);
    // The list handed to the renderer last frame.
    const DrawList& lastList() const { return list_; }

    static std::string PathOf(const Transform* t);

private:
    struct Walk;
    void DrawCanvas(Canvas& canvas, Walk& walk);
    void Visit(Transform* t, float alpha, bool batchRoot, Walk& walk);

    World& world_;
    std::uint64_t phaseToken_ = 0;
    Renderer* renderer_ = nullptr;
    bool recordSources_ = true;
    Color clearColor_{0, 0, 0, 1};
    DrawList list_;
};

}  // namespace engine
