#pragma once
#include "engine/core/Result.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// A frame in memory, drawn by SDL's software renderer: what a window of this
// size would show, with no display at all (SDL's offscreen video driver).
class OffscreenTarget {
public:
    // Failed, with SDL's reason, when SDL cannot make the surface.
    static Result<std::unique_ptr<OffscreenTarget>> Create(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    OffscreenTarget() = default;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    bool videoStarted_ = false;
};

}  // namespace engine
