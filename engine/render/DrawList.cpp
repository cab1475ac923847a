#include "engine/render/DrawList.h"

namespace engine {

DrawCommand& DrawList::AddQuad(TexturePtr texture, const Vector2 corners[4], const Vector2 uvs[4], Color color,
                               std::string source) {
    DrawCommand& cmd = commands.emplace_back();
    cmd.kind = DrawCommand::Kind::Mesh;
    cmd.texture = std::move(texture);
    for (int i = 0; i < 4; ++i) cmd.vertices.push_back({corners[i], color, uvs[i]});
    cmd.indices = {0, 1, 2, 0, 2, 3};
    cmd.source = std::move(source);
    return cmd;
}

void DrawList::PushClip(Rect rect, std::string source) {
    DrawCommand& cmd = commands.emplace_back();
    cmd.kind = DrawCommand::Kind::PushClip;
    cmd.clip = rect;
    cmd.source = std::move(source);
}

void DrawList::PopClip() { commands.emplace_back().kind = DrawCommand::Kind::PopClip; }

}  // namespace engine
