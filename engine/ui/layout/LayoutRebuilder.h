#pragma once

namespace engine {

class RectTransform;

// Runs layouts: widths first (bottom-up sizes, then top-down placement), then
// heights the same way, so wrapped text can grow after its width is set.
class LayoutRebuilder {
public:
    // Queues the outermost chain of layout groups above rect (or rect itself
    // when it controls its own size); nothing when no layout drives it.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Runs the layout of the subtree at root now.
    static void ForceRebuildLayoutImmediate(RectTransform* root);

    static RectTransform* LayoutRoot(RectTransform* rect);
    static void Rebuild(RectTransform* root);
};

}  // namespace engine
