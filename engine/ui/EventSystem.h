#pragma once
#include "engine/core/Vector2.h"
#include "engine/platform/window/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class GameObject;
class World;

// Turns the frame's pointer events into UI events, in order: each event is
// raycast over the canvases; the object hit by a press keeps the pointer until
// the release; moving past the drag threshold (reference pixels scaled by the
// canvas) begins a drag, and a press that began a drag reports no click.
// Enter and exit follow the topmost hit. Switched off, it drops all pointer
// input (a press in progress is released first).
class EventSystem {
public:
    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Of(World& world);
    // The current World's event system, or null.
    static EventSystem* current();

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // In reference pixels (1080-wide screen); 10 by default.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int px) { pixelDragThreshold_ = px < 0 ? 0 : px; }
    // The threshold in screen pixels for a press on that object.
    float DragThresholdFor(const GameObject* go) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go) { selected_ = go; }

    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    // The topmost object at a screen point, or null.
    GameObject* HitAt(Vector2 screenPoint) const;
    // Whether the pointer was over a UI object at its last report.
    bool IsPointerOverGameObject() const;
    PointerEventData& pointer() { return *pointer_; }

    // One raw event; the Input phase feeds each of the frame's events here.
    void ProcessEvent(const InputEvent& e);

private:
    void ProcessFrame();
    void UpdatePosition(Vector2 p);
    void Press();
    void Release();
    void Drag();
    void Scroll(Vector2 amount);
    void EnterExit(GameObject* newEnter);
    void ReleaseAll();

    World& world_;
    std::uint64_t phaseToken_ = 0;
    bool enabled_ = true;
    int pixelDragThreshold_ = 10;
    float pressThreshold_ = 10;
    bool pressed_ = false;
    std::unique_ptr<PointerEventData> pointer_;
    Handle<GameObject> selected_;
    mutable std::vector<RaycastResult> hits_;
};

}  // namespace engine
