/*
 * Keeps the program's own copy of every text set, but reads from SDL's clipboard once its video
 * subsystem is up.
 */
#include "engine/platform/phone/Clipboard.h"

#include <SDL.h>

namespace engine {

std::string DesktopClipboard::GetText() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return own_;
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void DesktopClipboard::SetText(const std::string& text) {
    own_ = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
