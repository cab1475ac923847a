#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// A list is built anew every frame in the storage of the last one: a command
// handed out again must carry nothing of what it was, and the pictures the
// last frame drew must not be kept alive by it.
TEST(DrawListStorageTest, ReusedCommandsStartFromTheirDefaultsAndReleasePictures) {
    auto picture = std::make_shared<Texture>();
    std::weak_ptr<const Texture> watch = picture;
    DrawList list;
    const Vector2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    DrawCommand& mesh = list.AddQuad(picture, corners, corners, Color::red(), "root/card");
    mesh.blend = BlendMode::Multiply;
    mesh.grayscale = true;
    DrawCommand& text = list.Add(DrawCommand::Kind::Text);
    text.font = "DejaVuSans-Bold.ttf, a name longer than a short string";
    text.glyphs.push_back({'A', {1, 2}});
    text.gradient = true;
    text.glyphX = {0, 1};
    list.PushClip({1, 2, 3, 4}, "root/mask");
    picture.reset();

    list.Clear();
    EXPECT_TRUE(list.commands.empty());
    EXPECT_TRUE(watch.expired());

    const DrawCommand fresh;
    for (DrawCommand::Kind kind : {DrawCommand::Kind::Mesh, DrawCommand::Kind::Mesh, DrawCommand::Kind::Text,
                                   DrawCommand::Kind::PopClip}) {
        const DrawCommand& c = list.Add(kind);
        EXPECT_EQ(c.kind, kind);
        EXPECT_FALSE(c.texture);
        EXPECT_TRUE(c.vertices.empty() && c.indices.empty() && c.glyphs.empty());
        EXPECT_TRUE(c.font.empty() && c.source.empty());
        EXPECT_EQ(c.blend, BlendMode::Alpha);
        EXPECT_FALSE(c.grayscale || c.gradient || c.bold);
        EXPECT_EQ(c.pixelSize, fresh.pixelSize);
        EXPECT_TRUE(c.glyphX == fresh.glyphX && c.glyphY == fresh.glyphY);
        EXPECT_TRUE(c.clip.width == 0 && c.clip.height == 0);
    }
    // The quads' arrays came back with their room: a frame like the last needs no new storage.
    std::size_t room = 0;
    for (const DrawCommand& c : list.commands) room += c.vertices.capacity() + c.glyphs.capacity();
    EXPECT_GE(room, 5u);
}

}  // namespace
