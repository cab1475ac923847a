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
// seams, pictures drawn at another size come from copies made at that size,
// and a copy can be drawn in part (what later ones leave visible).
class CopyDrawer {
public:
    struct Stats {
        int copies = 0;     // last frame: quads drawn as copies or fills
        int preScaled = 0;  // of which from pictures copied at their size
        int turned = 0;     // of which turned
    };
    // A quad made ready to draw.
    struct Prepared {
        const DrawCommand* mesh = nullptr;
        QuadCopy quad;
        SDL_Color colour{};                        // the tint, or a fill's colour
        const UploadedTexture* picture = nullptr;  // null: a fill
        SDL_Rect to{};                             // whole pixels; a turned one's before the turn
        SDL_Rect from{};                           // pixels of the picture
        bool preScaled = false;

        bool oneToOne() const { return !picture || (from.w == to.w && from.h == to.h); }
    };

    CopyDrawer(SDL_Renderer* renderer, SdlTextureCache& uploads);
    ~CopyDrawer();

    // Whether the quad can be drawn so: a turned one needs a picture.
    static bool Takes(const QuadCopy& quad, const UploadedTexture* picture) { return quad.upright || picture; }
    // `picture` is the upload of the mesh's texture, null for a colour. False
    // when nothing would show (a clear tint, no whole pixel).
    bool Prepare(const QuadCopy& quad, const DrawCommand& mesh, const UploadedTexture* picture, Prepared& out);
    // Up to two rectangles of whole pixels the quad covers with opaque ones
    // (none on renderers that do not land on whole pixels); how many.
    int Covers(const Prepared& p, SDL_Rect out[2]) const;
    // The whole pixels it may touch.
    SDL_Rect Bounds(const Prepared& p) const;
    // Draws it, or only `part` of its rectangle (a one-to-one upright copy or a fill).
    void Draw(const Prepared& p, const SDL_Rect* part = nullptr);

    // Whether rectangles land on whole pixels (a software renderer).
    bool wholePixels() const { return wholePixels_; }
    void BeginFrame(long frame);
    void Sweep();
    const Stats& stats() const { return stats_; }
    const ScaledCopyCache* scaledCopies() const { return scaled_.get(); }

private:
    void Fill(const Prepared& p, const SDL_Rect* part);
    void Copy(const Prepared& p, const SDL_Rect* part);

    SDL_Renderer* renderer_;
    bool wholePixels_ = false;
    std::unique_ptr<ScaledCopyCache> scaled_;  // software renderers only
    long frame_ = 0;
    Stats stats_;
};

}  // namespace engine
