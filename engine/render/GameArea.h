#pragma once

namespace engine {

// Where the game sits inside its output: the largest 9:16 rectangle centred
// in it, black bars elsewhere. In output (drawable) pixels; the renderer draws
// into it and the window maps its points onto it.
struct GameArea {
    static constexpr int kAspectWidth = 9;
    static constexpr int kAspectHeight = 16;

    int x = 0, y = 0;          // top-left, pixels
    int width = 0, height = 0;

    static GameArea Fit(int pixelW, int pixelH);
};

}  // namespace engine
