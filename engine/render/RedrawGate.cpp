#include "engine/render/RedrawGate.h"

namespace engine {

void RedrawGate::Drawn(const DrawList& list) {
    last_.width = list.width;
    last_.height = list.height;
    last_.clearColor = list.clearColor;
    // Assigned in place: the commands' storage from earlier frames is reused.
    last_.commands = list.commands;
    drawnOnce_ = true;
    lost_ = false;
}

bool RedrawGate::SameFrame(const DrawList& a, const DrawList& b) {
    return a.width == b.width && a.height == b.height && a.clearColor == b.clearColor && a.commands == b.commands;
}

}  // namespace engine
