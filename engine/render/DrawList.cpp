/*
 * Builds the frame's list of draw commands and recycles their storage from one frame to the next.
 * Clear moves used commands and passes into spare lists, and Add and AddPass take from those
 * before making new ones. A spare command keeps its old contents until Add resets it, while a pass
 * is emptied as it is put away.
 */
#include "engine/render/DrawList.h"

namespace engine {

namespace {

// Back to a new command's values, keeping the arrays' and strings' storage.
void Reset(DrawCommand& cmd, DrawCommand::Kind kind) {
    auto vertices = std::move(cmd.vertices);
    auto indices = std::move(cmd.indices);
    auto glyphs = std::move(cmd.glyphs);
    auto font = std::move(cmd.font);
    auto source = std::move(cmd.source);
    // This puts every field back to its default. The arrays and strings are moved out beforehand,
    // because the assignment would otherwise replace their storage.
    cmd = DrawCommand{};
    cmd.kind = kind;
    vertices.clear();
    indices.clear();
    glyphs.clear();
    font.clear();
    source.clear();
    cmd.vertices = std::move(vertices);
    cmd.indices = std::move(indices);
    cmd.glyphs = std::move(glyphs);
    cmd.font = std::move(font);
    cmd.source = std::move(source);
}

}  // namespace

void DrawList::Clear() {
    for (DrawCommand& cmd : commands) {
        cmd.texture.reset();  // a picture no longer drawn may go
        spare_.push_back(std::move(cmd));
    }
    commands.clear();
    stamp = 0;
    target.reset();
    keep = false;
    for (DrawList& pass : passes) {
        // The pass puts its commands into its own spare list, so their storage travels with it
        // into sparePasses_.
        pass.Clear();
        sparePasses_.push_back(std::move(pass));
    }
    passes.clear();
}

DrawList& DrawList::AddPass(TexturePtr picture) {
    if (sparePasses_.empty()) {
        passes.emplace_back();
    } else {
        passes.push_back(std::move(sparePasses_.back()));
        sparePasses_.pop_back();
    }
    DrawList& pass = passes.back();
    // Clear leaves size and clear colour as they were, so a reused pass needs them set again. The
    // picture is moved from last, after its size has been read.
    pass.width = picture ? picture->width : 0;
    pass.height = picture ? picture->height : 0;
    pass.clearColor = Color{0, 0, 0, 0};
    pass.target = std::move(picture);
    return pass;
}

// The returned reference holds only until the next Add, which may move the commands to a larger
// array.
DrawCommand& DrawList::Add(DrawCommand::Kind kind) {
    if (spare_.empty()) {
        DrawCommand& cmd = commands.emplace_back();
        cmd.kind = kind;
        return cmd;
    }
    DrawCommand& cmd = commands.emplace_back(std::move(spare_.back()));
    spare_.pop_back();
    Reset(cmd, kind);
    return cmd;
}

DrawCommand& DrawList::AddQuad(TexturePtr texture, const Vector2 corners[4], const Vector2 uvs[4], Color color,
                               std::string source) {
    DrawCommand& cmd = Add(DrawCommand::Kind::Mesh);
    cmd.texture = std::move(texture);
    for (int i = 0; i < 4; ++i) cmd.vertices.push_back({corners[i], color, uvs[i]});
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must be given in
    // order around the quad.
    cmd.indices.assign({0, 1, 2, 0, 2, 3});
    cmd.source = std::move(source);
    return cmd;
}

void DrawList::PushClip(Rect rect, std::string source) {
    DrawCommand& cmd = Add(DrawCommand::Kind::PushClip);
    cmd.clip = rect;
    cmd.source = std::move(source);
}

void DrawList::PopClip() { Add(DrawCommand::Kind::PopClip); }

}  // namespace engine
