#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

// A picture as the UI sees it: a region of a texture with a pivot and
// nine-slice borders. Without a texture it still has a size (layout and hits
// work headless).
struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;                           // pixels within the texture, origin bottom-left
    Vector2 pivot{0.5f, 0.5f};           // normalised within rect
    float border[4] = {0, 0, 0, 0};      // left, bottom, right, top, in pixels
    float pixelsPerUnit = 100.0f;

    Vector2 size() const { return rect.size(); }
    bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }

    static std::shared_ptr<Sprite> Create(std::string name, TexturePtr texture) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        if (texture) s->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
        s->texture = std::move(texture);
        return s;
    }
    static std::shared_ptr<Sprite> OfSize(std::string name, float w, float h) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        s->rect = {0, 0, w, h};
        return s;
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
