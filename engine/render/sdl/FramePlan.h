#pragma once
#include "engine/render/DrawList.h"
#include "engine/render/sdl/CopyDrawer.h"
#include "engine/render/sdl/Occlusion.h"

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SdlTextureCache;
struct UploadedTexture;

// A frame's draw list as the SDL renderer draws it, in order: quads read as
// copies (CopyDrawer), runs of triangles, text runs and clips. Before
// anything is drawn, each copy learns what the opaque copies drawn after it
// leave visible, so hidden pictures, and the hidden parts of the rest, are
// not blended for nothing (renderers that land on whole pixels only).
class FramePlan {
public:
    struct Step {
        enum class Kind : std::uint8_t { Copy, Triangles, Text, Clip };
        Kind kind = Kind::Copy;
        const DrawCommand* command = nullptr;
        const UploadedTexture* texture = nullptr;  // Triangles: the mesh's picture
        std::size_t firstQuad = 0, quads = 0;      // Triangles: a run of quads, or 0 for the whole mesh
        CopyDrawer::Prepared copy;                 // Copy
        bool clipped = false;                      // a clip is in force (Clip: from this step on)
        SDL_Rect clip{};
        bool hidden = false;  // Copy, Triangles: covered whole by later copies
        bool inPart = false;  // Copy: only `visible` is drawn
        SDL_Rect visible{};
    };
    using Report = std::function<void(const std::string&)>;

    FramePlan(SdlTextureCache& textures, CopyDrawer& copies) : textures_(textures), copies_(copies) {}

    // `scale` maps list pixels to the output's; `cull` finds what is hidden
    // (within frames of width x height).
    void Build(const DrawList& list, float scaleX, float scaleY, bool cull, int width, int height,
               const Report& report);
    const std::vector<Step>& steps() const { return steps_; }
    int skipped() const { return skipped_; }  // broken or clipped away
    int covered() const { return covered_; }  // copies and triangles hidden whole or in part

private:
    struct Clip {
        float x0, y0, x1, y1;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    void AddClip(const DrawCommand& cmd, const Report& report);
    void AddMesh(const DrawCommand& cmd, const Report& report);
    void AddTriangles(const DrawCommand& cmd, const UploadedTexture* texture, std::size_t quad);
    Step& Add(Step::Kind kind, const DrawCommand& cmd);
    void Cull(int width, int height);
    SDL_Rect TriangleBounds(const Step& step) const;

    SdlTextureCache& textures_;
    CopyDrawer& copies_;
    float scaleX_ = 1, scaleY_ = 1;
    std::vector<Step> steps_;
    std::vector<Clip> clips_;
    Occlusion occlusion_;
    int skipped_ = 0, covered_ = 0;
};

}  // namespace engine
