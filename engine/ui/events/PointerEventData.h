#pragma once
#include "engine/core/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

class Camera;
class EventSystem;

// The state of one pointer as handlers see it. The event system keeps one per
// pointer for the whole run, so a handler may hold on to it between events.
// Positions are screen pixels, origin bottom-left.
class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    explicit PointerEventData(EventSystem* system = nullptr) : system_(system) {}

    int pointerId = -1;
    Vector2 position;
    Vector2 delta;          // movement since the previous report
    Vector2 pressPosition;  // where the current press began
    Vector2 scrollDelta;
    float clickTime = 0;  // unscaled time of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    InputButton button = InputButton::Left;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool used = false;

    void Use() { used = true; }
    void Reset() { used = false; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }

    // The object the pointer is over (the topmost hit).
    GameObject* pointerEnter() const { return pointerEnter_.get(); }
    void SetPointerEnter(GameObject* go) { pointerEnter_ = go; }
    // The object that took the press (handles down or click), until release.
    GameObject* pointerPress() const { return pointerPress_.get(); }
    void SetPointerPress(GameObject* go) { pointerPress_ = go; }
    // The object that was hit by the press, handler or not.
    GameObject* rawPointerPress() const { return rawPointerPress_.get(); }
    void SetRawPointerPress(GameObject* go) { rawPointerPress_ = go; }
    // The object that receives drag events for this press.
    GameObject* pointerDrag() const { return pointerDrag_.get(); }
    void SetPointerDrag(GameObject* go) { pointerDrag_ = go; }
    GameObject* lastPress() const { return lastPress_.get(); }
    void SetLastPress(GameObject* go) { lastPress_ = go; }
    GameObject* selectedObject() const;

    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

private:
    EventSystem* system_;
    Handle<GameObject> pointerEnter_;
    Handle<GameObject> pointerPress_;
    Handle<GameObject> rawPointerPress_;
    Handle<GameObject> pointerDrag_;
    Handle<GameObject> lastPress_;
};

}  // namespace engine
