#pragma once
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/canvas/UiDrawContext.h"

#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Transform;
class World;

// Turns the UI into a draw list each frame (Render phase) and hands it to the
// renderer: canvases bottom first (the overlay pass last), graphics in
// hierarchy order, canvas-group alpha applied, masks as clip rectangles.
// Coordinates are screen pixels with the origin at the top-left. While no
// visual change was marked (VisualChanges) and the screen, fonts and settings
// are as they were, last frame's list is handed over again, with its stamp.
//
// Cameras draw their meshes by depth, under every canvas. A camera with a
// target texture draws its meshes and canvases into a pass of its own, before
// the frame; one with an image material draws them into a picture of its
// output's size and, at its turn, copies that over its output through the
// material (image_pass).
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
    // Builds even an unchanged frame's list and compares it with the kept
    // one; a difference is a missed change mark: logged, and the new list
    // is used. On by default; a window turns it off to save the build.
    void SetCheckSkips(bool on) { checkSkips_ = on; }
    // Frames whose UI changed with no change marked, found by the check.
    int missedChanges() const { return missedChanges_; }

    void Build(DrawList& list);
    // The list handed to the renderer last frame.
    const DrawList& lastList() const { return list_; }

    static std::string PathOf(const Transform* t);

private:
    struct Walk;
    struct Key {
        std::uint64_t changes = 0;
        std::uint64_t fonts = 0;
        int width = 0, height = 0;
        Color clearColor;
        bool sources = false;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    // The Render phase's list: built anew, or kept while its key holds.
    void Refresh();
    void CheckSkip();
    void Missed();
    void DrawCanvas(Canvas& canvas, Walk& walk);
    // The camera's meshes and canvases into `out`.
    void DrawView(Camera& camera, const std::vector<Canvas*>& canvases, DrawList& out);
    // The camera's view into its target texture's pass.
    void DrawIntoTarget(Camera& camera, const std::vector<Canvas*>& canvases, DrawList& frame);
    // The camera's view into a pass of its own picture, for its image material; the picture.
    TexturePtr DrawForImage(Camera& camera, const std::vector<Canvas*>& canvases, DrawList& frame);
    void Visit(Transform* t, float alpha, bool batchRoot, Walk& walk);

    World& world_;
    std::uint64_t phaseToken_ = 0;
    Renderer* renderer_ = nullptr;
    bool recordSources_ = true;
    Color clearColor_{0, 0, 0, 1};
    bool checkSkips_ = true;
    int missedChanges_ = 0;
    bool built_ = false;
    Key builtKey_;
    DrawList list_;
    DrawList check_;
    // The pictures of cameras with an image material, by camera; kept while used.
    struct ImagePicture {
        RenderTexturePtr picture;
        bool used = false;
    };
    std::unordered_map<int, ImagePicture> imagePictures_;
};

}  // namespace engine
