#pragma once
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Screen space: pixels, origin at the top-left of the frame, y downwards.
struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;  // 0..1 over the texture, (0, 0) at its top-left; ignored without one
    bool operator==(const DrawVertex&) const = default;
};

struct Glyph {
    std::uint32_t codepoint;
    Vector2 origin;  // pen position on the baseline
    bool operator==(const Glyph&) const = default;
};

enum class BlendMode : std::uint8_t { Alpha, Additive, Multiply };

// One thing to draw, in order. Quads, nine-slices, fills and rotated sprites
// all arrive as triangle meshes; text arrives as glyphs placed by the UI
// layout, so drawing and layout share one set of metrics.
struct DrawCommand {
    enum class Kind : std::uint8_t { Mesh, Text, PushClip, PopClip };
    Kind kind = Kind::Mesh;

    // Mesh
    TexturePtr texture;  // null draws solid vertex colours
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    BlendMode blend = BlendMode::Alpha;
    // Mesh and Text: drawn in shades of grey (a grey material on the graphic).
    bool grayscale = false;

    // Text
    std::string font;  // font asset name
    float pixelSize = 0;
    bool bold = false;
    Color color;
    std::vector<Glyph> glyphs;
    // Text: when set, each glyph shades from color at its top (ascent) to
    // gradientBottomColor at its bottom (descent).
    bool gradient = false;
    Color gradientBottomColor;
    // Text: where the font's raster pixels land. A point dx right of and dy
    // below a glyph's origin, in pixels at pixelSize, is drawn at
    // origin + dx * glyphX + dy * glyphY: upright text keeps (1, 0), (0, 1);
    // the label's transform scales, turns and mirrors them, as it does meshes.
    Vector2 glyphX{1, 0};
    Vector2 glyphY{0, 1};
    Vector2 GlyphOffset(float dx, float dy) const { return glyphX * dx + glyphY * dy; }

    // PushClip: a screen rectangle intersected with the current clip
    Rect clip;

    // Where it came from (a node path), for tests and debugging.
    std::string source;

    // Every field, so a window redraws when anything in a command changed.
    bool operator==(const DrawCommand&) const = default;
};

// Built anew each frame: Clear keeps the commands' storage (their vertex,
// index and glyph arrays, their strings) and Add hands it out again, so a
// frame like the last allocates nothing.
struct DrawList {
    int width = 0;   // frame size in pixels
    int height = 0;
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawCommand> commands;
    // Set by a builder that knows when its lists repeat: two lists with one
    // nonzero stamp are the same frame. Clear resets it.
    std::uint64_t stamp = 0;
    // A pass: the picture it draws into (a RenderTexture's); null for the frame.
    TexturePtr target;
    // A pass: drawn over what its picture holds, instead of on the clear colour.
    bool keep = false;
    // Drawn before the commands, in order, each into its target, so the
    // commands (and later passes) can show those pictures. Passes have none of their own.
    std::vector<DrawList> passes;

    // Empties the commands and the passes, keeping their storage.
    void Clear();
    // A new pass at the end of the passes, of the target's size, cleared to transparent.
    DrawList& AddPass(TexturePtr target);
    // A command of its defaults at the end of the list.
    DrawCommand& Add(DrawCommand::Kind kind = DrawCommand::Kind::Mesh);
    DrawCommand& AddQuad(TexturePtr texture, const Vector2 corners[4], const Vector2 uvs[4], Color color,
                         std::string source = {});
    void PushClip(Rect rect, std::string source = {});
    void PopClip();

private:
    std::vector<DrawCommand> spare_;  // earlier frames' commands, emptied
    std::vector<DrawList> sparePasses_;
};

// Consumes a draw list each frame.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const DrawList& list) = 0;
};

// Keeps the last list, for tests.
class RecordingRenderer final : public Renderer {
public:
    void Render(const DrawList& list) override {
        last = list;
        ++frames;
    }
    DrawList last;
    int frames = 0;
};

}  // namespace engine
