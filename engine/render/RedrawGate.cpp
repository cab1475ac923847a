/*
 * Compares a draw list with a kept copy of the last one drawn, cheapest test first: flags, then
 * stamps, then contents. Needed leaves the first-frame and lost states as they are; only Drawn
 * clears them, so it has to follow a frame that was really drawn.
 */
#include "engine/render/RedrawGate.h"

namespace engine {

bool RedrawGate::Needed(const DrawList& list) {
    if (!drawnOnce_ || lost_) return true;
    // Stamp 0 identifies nothing: such a list goes to the full comparison.
    if (list.stamp != 0 && list.stamp == last_.stamp) return false;
    if (!SameFrame(list, last_)) return true;
    last_.stamp = list.stamp;
    return false;
}

void RedrawGate::Drawn(const DrawList& list) {
    last_.width = list.width;
    last_.height = list.height;
    last_.clearColor = list.clearColor;
    last_.stamp = list.stamp;
    // Assigned in place: the commands' storage from earlier frames is reused.
    last_.commands = list.commands;
    last_.passes = list.passes;
    drawnOnce_ = true;
    lost_ = false;
}

bool RedrawGate::SameFrame(const DrawList& a, const DrawList& b) {
    if (!(a.width == b.width && a.height == b.height && a.clearColor == b.clearColor && a.target == b.target &&
          a.keep == b.keep && a.commands == b.commands && a.passes.size() == b.passes.size()))
        return false;
    // Passes are draw lists themselves, so this recurses; the size check above keeps b.passes[i]
    // in range.
    for (std::size_t i = 0; i < a.passes.size(); ++i)
        if (!SameFrame(a.passes[i], b.passes[i])) return false;
    return true;
}

}  // namespace engine
