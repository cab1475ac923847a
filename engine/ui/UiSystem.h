#pragma once
#include "engine/core/Vector2.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class LayoutGroup;
class RectTransform;
class World;

// The UI's per-World state: fonts for text layout, the live canvases, pending
// layout rebuilds and running colour cross-fades. Its Layout-phase handler
// sizes root canvases to the screen and then rebuilds dirty layouts.
class UiSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Of(World& world);
    // Null when the World has no UI yet (for teardown paths that must not create one).
    static UiSystem* Find(World& world);

    // The fonts text is measured with and game code registers into; the app
    // installs the back-end's. Null restores this World's fixed-metrics library.
    void SetFontLibrary(FontLibrary* library);
    FontLibrary& fonts() { return fonts_ ? *fonts_ : static_cast<FontLibrary&>(fixedFonts_); }
    const FontLibrary& fonts() const { return fonts_ ? *fonts_ : static_cast<const FontLibrary&>(fixedFonts_); }
    // Changes when the library, its fonts or its default change, so texts lay out again.
    std::uint64_t fontVersion() const { return (installs_ << 32) + fonts().version(); }

    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // Canvases that draw as a batch of their own (roots, and nested ones that
    // override sorting), bottom first: the overlay pass after the rest, and in
    // each pass by sorting layer, sorting order, then hierarchy order.
    std::vector<Canvas*> SortedDrawCanvases() const;

    // Queues the outermost layout above rect; rebuilt in the Layout phase.
    void MarkLayoutForRebuild(RectTransform* rect);
    bool HasPendingLayout() const { return !pendingLayouts_.empty(); }
    bool rebuildingLayout() const { return rebuilding_; }
    void RebuildLayouts();
    void RegisterLayoutGroup(LayoutGroup* group);
    void UnregisterLayoutGroup(LayoutGroup* group);

    // Root canvas sizes from the screen, then every pending layout.
    void UpdateCanvases();

    void AddFade(Graphic* graphic);

private:
    void TickFades();
    void WatchLayoutGroups();

    World& world_;
    std::vector<std::uint64_t> phaseTokens_;
    FontLibrary* fonts_ = nullptr;
    FixedFontLibrary fixedFonts_;
    std::uint64_t installs_ = 0;
    std::vector<Canvas*> canvases_;
    std::vector<Handle<RectTransform>> pendingLayouts_;
    std::vector<LayoutGroup*> layoutGroups_;
    std::vector<Handle<Graphic>> fades_;
    bool rebuilding_ = false;
};

}  // namespace engine
