#include "engine/render/GameArea.h"

#include <algorithm>
#include <cmath>

namespace engine {

GameArea GameArea::Fit(int pixelW, int pixelH) {
    pixelW = std::max(pixelW, 1);
    pixelH = std::max(pixelH, 1);
    GameArea a;
    // Compare w/h with 9/16 in integers so an exact fit never leaves a 1 px bar.
    if (static_cast<long long>(pixelW) * kAspectHeight > static_cast<long long>(pixelH) * kAspectWidth) {
        a.height = pixelH;
        a.width = std::max(1, static_cast<int>(std::lround(pixelH * double(kAspectWidth) / kAspectHeight)));
    } else {
        a.width = pixelW;
        a.height = std::max(1, static_cast<int>(std::lround(pixelW * double(kAspectHeight) / kAspectWidth)));
    }
    a.width = std::min(a.width, pixelW);
    a.height = std::min(a.height, pixelH);
    a.x = (pixelW - a.width) / 2;
    a.y = (pixelH - a.height) / 2;
    return a;
}

}  // namespace engine
