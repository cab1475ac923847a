#pragma once
#include "engine/render/Texture.h"

#include <algorithm>
#include <memory>
#include <string>

namespace engine {

// A picture a camera draws into (Camera::SetTargetTexture) and graphics show
// like any other texture (RawImage). Its pixels live in the renderer: each
// frame's draw list carries a pass that draws the camera's view into it. It
// goes with its last holder; the renderer lets its copy go soon after.
class RenderTexture {
public:
    // Larger sides are cut to this; renderers cannot hold bigger pictures.
    static constexpr int kMaxSide = 8192;

    // Sides below 1 become 1. The depth (bits of a depth buffer) is kept for
    // callers: the renderer draws in order and needs none.
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 0,
                                                 std::string name = "render texture") {
        return std::shared_ptr<RenderTexture>(new RenderTexture(width, height, depthBits, std::move(name)));
    }

    int width() const { return texture_->width; }
    int height() const { return texture_->height; }
    int depth() const { return depth_; }
    // What graphics show: a texture whose pixels only the renderer has.
    const TexturePtr& texture() const { return texture_; }

private:
    RenderTexture(int width, int height, int depthBits, std::string name) : depth_(std::max(depthBits, 0)) {
        auto t = std::make_shared<Texture>();
        t->width = std::clamp(width, 1, kMaxSide);
        t->height = std::clamp(height, 1, kMaxSide);
        t->name = std::move(name);
        t->renderTarget = true;
        texture_ = std::move(t);
    }

    TexturePtr texture_;
    int depth_ = 0;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
