#include "engine/render/sdl/OffscreenTarget.h"

#include <SDL.h>

namespace engine {

Result<std::unique_ptr<OffscreenTarget>> OffscreenTarget::Create(int width, int height) {
    auto fail = [](const std::string& why) { return Error{ErrorCode::Failed, why + ": " + SDL_GetError()}; };
    std::unique_ptr<OffscreenTarget> t(new OffscreenTarget());
    // Never look for a display: no window is opened, and CI has none.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("offscreen video does not start");
    t->videoStarted_ = true;
    // XRGB8888: SDL's software blending has its fast paths for this format
    // (about twice as fast as RGBA), and a frame is opaque anyway.
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!t->surface_) return fail("offscreen surface cannot be made");
    t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    if (!t->renderer_) return fail("software renderer cannot be made");
    t->width_ = width;
    t->height_ = height;
    return t;
}

OffscreenTarget::~OffscreenTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
