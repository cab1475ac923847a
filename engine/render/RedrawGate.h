#pragma once
#include "engine/render/DrawList.h"

namespace engine {

// Whether a window needs a new frame. A window keeps showing the frame it
// presented last, so a frame whose draw list equals that one's need not be
// drawn or presented again: a still screen costs its update and its list, not
// its pixels. Anything that changes what is seen changes the list (a moved,
// tinted, swapped or new picture or text, a new screen size), except the
// window losing its picture, which the window says (PictureLost).
class RedrawGate {
public:
    // True for the first list, after PictureLost, and for a list unlike the last one drawn.
    // A list with the last one's stamp is not compared; one found equal lends it its stamp.
    bool Needed(const DrawList& list);
    // The list was drawn; kept to compare the next ones with.
    void Drawn(const DrawList& list);
    // The window was shown again, uncovered or resized: its picture must be drawn anew.
    void PictureLost() { lost_ = true; }
    // The last list drawn (an empty one before the first).
    const DrawList& last() const { return last_; }

    static bool SameFrame(const DrawList& a, const DrawList& b);

private:
    DrawList last_;
    bool drawnOnce_ = false;
    bool lost_ = false;
};

}  // namespace engine
