#pragma once
#include "engine/render/DrawList.h"
#include "engine/render/sdl/QuadCopy.h"

#include <SDL.h>

#include <memory>

namespace engine {

class ScaledCopyCache;
class SdlTextureCache;
struct UploadedTexture;

// Draws quads read as copies: upright ones as rectangle copies, or fills for
// a colour or a flat picture (a shade); turned and mirrored ones as rotated
// copies. Opaque pictures at full tint are copied without blending. On a
// renderer that scales pixel by pixel (SDL's software one), rectangles land
// on whole pixels, so neighbouring pieces of a sliced picture meet without
// seams, and pictures drawn at another size come from copies at that size.
class CopyDrawer {
public:
    struct Stats {
        int copies = 0;     // last frame: quads drawn as copies or fills
        int preScaled = 0;  // of which from pictures copied at their size
        int turned = 0;     // of which turned
    };

    CopyDrawer(SDL_Renderer* renderer, SdlTextureCache& uploads);
    ~CopyDrawer();

    // Whether Draw takes the quad: a turned one needs a picture.
    static bool Takes(const QuadCopy& quad, const UploadedTexture* picture) { return quad.upright || picture; }
    // `picture` is the upload of the mesh's texture, null for a colour.
    void Draw(const QuadCopy& quad, const DrawCommand& mesh, const UploadedTexture* picture);

    void BeginFrame(long frame);
    void Sweep();
    const Stats& stats() const { return stats_; }
    const ScaledCopyCache* scaledCopies() const { return scaled_.get(); }

private:
    void Fill(const QuadCopy& quad, SDL_Color colour, BlendMode blend);
    void Copy(const QuadCopy& quad, const DrawCommand& mesh, const UploadedTexture& picture);

    SDL_Renderer* renderer_;
    bool wholePixels_ = false;
    std::unique_ptr<ScaledCopyCache> scaled_;  // software renderers only
    long frame_ = 0;
    Stats stats_;
};

}  // namespace engine
