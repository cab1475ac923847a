#pragma once
#include "engine/render/DrawList.h"
#include "engine/render/GameArea.h"
#include "engine/render/Texture.h"

#include <memory>

struct SDL_Renderer;

namespace engine {

class TtfFontLibrary;

// Draws draw lists with an SDL_Renderer: a window's, or an offscreen
// target's software renderer. The frame is letterboxed: black bars, and the
// list drawn in the largest 9:16 area centred in the output. Quads that are
// rectangles of a picture or of a colour (upright, turned or mirrored) are
// drawn as copies and fills (CopyDrawer), other meshes through
// SDL_RenderGeometry; text through a glyph atlas rasterised by the same font
// faces the layout measured with. A list's passes are drawn first, each into
// its render texture (an SDL target texture), at the texture's own size.
//
// The SDL_Renderer and the font library must outlive this object.
class SdlRenderer final : public Renderer {
public:
    struct Stats {
        int drawCalls = 0;       // last frame
        int skippedCommands = 0; // last frame: broken or fully clipped
        int rectCopies = 0;      // last frame: quads drawn as copies or fills
        int preScaledCopies = 0; // of which from pictures copied at their size
        int turnedCopies = 0;    // of which turned
        int coveredQuads = 0;    // last frame: quads hidden, whole or in part, under opaque ones
        std::size_t textures = 0;
        std::size_t scaledCopies = 0;     // pictures copied at the size they are drawn at
        std::size_t scaledCopyBytes = 0;
        std::size_t glyphs = 0;
        std::size_t glyphPages = 0;
    };

    SdlRenderer(SDL_Renderer* renderer, TtfFontLibrary& fonts);
    ~SdlRenderer() override;

    // Draws into the back buffer; Present shows it.
    void Render(const DrawList& list) override;
    void Present();
    // The whole output as last drawn (bars included), RGBA. In a window,
    // read it before Present.
    Texture ReadPixels() const;
    // A render texture's pixels as its passes last drew them (clear before
    // the first); empty when it cannot be read.
    Texture ReadPixels(const TexturePtr& renderTexture) const;

    // The game area of the current output size.
    GameArea Area() const;
    const Stats& stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
