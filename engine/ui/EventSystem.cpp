#include "engine/ui/EventSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;

Transform* CommonAncestor(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        if (b->transform()->IsChildOf(t)) return t;
    return nullptr;
}

}  // namespace

GameObject* PointerEventData::selectedObject() const {
    return system_ ? system_->currentSelectedGameObject() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    auto* m = pointerCurrentRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    auto* m = pointerPressRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

EventSystem::EventSystem(World& world) : world_(world), pointer_(std::make_unique<PointerEventData>(this)) {
    // Input first, so its frame list is fresh when this handler runs.
    Input::Of(world_);
    phaseToken_ = world_.AddPhaseHandler(FramePhase::Input, [this] { ProcessFrame(); });
}

EventSystem::~EventSystem() { world_.RemovePhaseHandler(phaseToken_); }

EventSystem& EventSystem::Of(World& world) { return world.Service<EventSystem>(); }

EventSystem* EventSystem::current() {
    World* w = World::CurrentOrNull();
    return w ? w->FindService<EventSystem>() : nullptr;
}

void EventSystem::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    if (!enabled) ReleaseAll();
    enabled_ = enabled;
}

float EventSystem::DragThresholdFor(const GameObject* go) const {
    Canvas* c = go ? Canvas::Of(go->transform()) : nullptr;
    return static_cast<float>(pixelDragThreshold_) * (c ? c->scaleFactor() : 1.0f);
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    GraphicRaycaster::RaycastAll(world_, screenPoint, results);
}

GameObject* EventSystem::HitAt(Vector2 screenPoint) const {
    RaycastAll(screenPoint, hits_);
    return hits_.empty() ? nullptr : hits_.front().gameObject();
}

bool EventSystem::IsPointerOverGameObject() const { return pointer_->pointerEnter() != nullptr; }

void EventSystem::ProcessFrame() {
    if (!enabled_) return;
    // Copy: a handler may queue input (a scripted press) for the next frame.
    std::vector<InputEvent> events = Input::Of(world_).FrameEvents();
    for (const InputEvent& e : events) {
        if (!enabled_) break;
        ProcessEvent(e);
    }
}

void EventSystem::ProcessEvent(const InputEvent& e) {
    if (!enabled_) return;
    PointerEventData& p = *pointer_;
    p.Reset();
    switch (e.type) {
        case InputEvent::Type::PointerDown:
            UpdatePosition(e.position);
            if (!pressed_ && enabled_) Press();
            break;
        case InputEvent::Type::PointerMove:
            UpdatePosition(e.position);
            if (pressed_) Drag();
            break;
        case InputEvent::Type::PointerUp:
            UpdatePosition(e.position);
            if (pressed_) Drag();  // a release far from the press still counts as movement
            if (pressed_) Release();
            break;
        case InputEvent::Type::Scroll:
            Scroll(e.scroll);
            break;
        default:
            break;
    }
}

void EventSystem::UpdatePosition(Vector2 pos) {
    PointerEventData& p = *pointer_;
    p.delta = pos - p.position;
    p.position = pos;
    RaycastAll(pos, hits_);
    p.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    EnterExit(p.pointerCurrentRaycast.gameObject());
}

// Handlers may switch the system off (which releases the press) or destroy
// objects at once, so state is kept in handles and checked after each call.
void EventSystem::Press() {
    PointerEventData& p = *pointer_;
    Handle<GameObject> over = p.pointerCurrentRaycast.gameObject();
    pressed_ = true;
    p.eligibleForClick = true;
    p.delta = {};
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;

    // The press is taken before the down handler runs, so a release from
    // inside it still reaches that object.
    GameObject* press = ExecuteEvents::GetEventHandler<IPointerDownHandler>(over.get());
    bool handlesDown = press != nullptr;
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
    float now = Time::unscaledTime();
    if (press && press == p.lastPress() && now - p.clickTime < kDoubleClickSeconds)
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;
    p.SetPointerPress(press);
    p.SetRawPointerPress(over.get());
    if (handlesDown) ExecuteEvents::Execute(press, p, &IPointerDownHandler::OnPointerDown);
    if (!pressed_) return;
    p.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(over.get()));
    pressThreshold_ = DragThresholdFor(over.get());
    if (GameObject* drag = p.pointerDrag())
        ExecuteEvents::Execute(drag, p, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Drag() {
    PointerEventData& p = *pointer_;
    Handle<GameObject> drag = p.pointerDrag();
    if (!drag) return;
    if (!p.dragging) {
        bool far =
            !p.useDragThreshold || (p.position - p.pressPosition).sqrMagnitude() >= pressThreshold_ * pressThreshold_;
        if (!far) return;
        // Marked first, so a release from inside OnBeginDrag ends the drag.
        p.dragging = true;
        // A press that became a drag is no longer a click, on any object.
        p.eligibleForClick = false;
        ExecuteEvents::Execute(drag.get(), p, &IBeginDragHandler::OnBeginDrag);
        if (!pressed_) return;
        if (p.pointerPress() && p.pointerPress() != drag.get()) {
            ExecuteEvents::Execute(p.pointerPress(), p, &IPointerUpHandler::OnPointerUp);
            p.SetPointerPress(nullptr);
            p.SetRawPointerPress(nullptr);
        }
    }
    if (p.IsPointerMoving() && p.pointerDrag()) ExecuteEvents::Execute(p.pointerDrag(), p, &IDragHandler::OnDrag);
}

namespace {

// The pressed button shrank under the pointer (scale transition) and the
// release landed where it would be at its resting size.
bool ReleasedOnShrunkPress(const PointerEventData& p) {
    GameObject* press = p.pointerPress();
    if (!press || press->IsDestroying()) return false;
    const auto* s = press->GetComponent<Selectable>();
    return s && s->isActiveAndEnabled() && s->ContainsAtRestSize(p.position, p.pressEventCamera());
}

}  // namespace

void EventSystem::Release() {
    PointerEventData& p = *pointer_;
    pressed_ = false;
    if (GameObject* press = p.pointerPress()) {
        ExecuteEvents::Execute(press, p, &IPointerUpHandler::OnPointerUp);
        // Read after the up handler, which may have destroyed it.
        GameObject* over = p.pointerCurrentRaycast.gameObject();
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (p.eligibleForClick && p.pointerPress() == clickHandler) {
            ExecuteEvents::Execute(clickHandler, p, &IPointerClickHandler::OnPointerClick);
        } else if (p.eligibleForClick && ReleasedOnShrunkPress(p)) {
            ExecuteEvents::Execute(p.pointerPress(), p, &IPointerClickHandler::OnPointerClick);
        }
    }
    if (p.dragging && p.pointerDrag()) ExecuteEvents::Execute(p.pointerDrag(), p, &IEndDragHandler::OnEndDrag);
    p.eligibleForClick = false;
    p.SetLastPress(p.pointerPress());
    p.SetPointerPress(nullptr);
    p.SetRawPointerPress(nullptr);
    p.SetPointerDrag(nullptr);
    p.dragging = false;
}

void EventSystem::Scroll(Vector2 amount) {
    PointerEventData& p = *pointer_;
    p.scrollDelta = amount;
    ExecuteEvents::ExecuteHierarchy(p.pointerCurrentRaycast.gameObject(), p, &IScrollHandler::OnScroll);
    p.scrollDelta = {};
}

void EventSystem::EnterExit(GameObject* newEnter) {
    PointerEventData& p = *pointer_;
    GameObject* old = p.pointerEnter();
    if (old == newEnter) return;
    Transform* common = CommonAncestor(old, newEnter);
    // Exits from the old object up to (not including) the shared parent, then
    // enters from the new one up to it. Both chains are taken as handles
    // first: a handler may destroy any of them.
    auto chain = [common](GameObject* from) {
        std::vector<Handle<GameObject>> out;
        for (Transform* t = from ? from->transform() : nullptr; t && t != common; t = t->parent())
            out.emplace_back(t->gameObject());
        return out;
    };
    std::vector<Handle<GameObject>> exits = chain(old), enters = chain(newEnter);
    Handle<GameObject> entered = newEnter;
    for (auto& h : exits) ExecuteEvents::Execute(h.get(), p, &IPointerExitHandler::OnPointerExit);
    p.SetPointerEnter(entered.get());
    for (auto& h : enters) ExecuteEvents::Execute(h.get(), p, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::ReleaseAll() {
    PointerEventData& p = *pointer_;
    if (pressed_) {
        p.eligibleForClick = false;  // switched off mid-press: release without a click
        Release();
    }
    EnterExit(nullptr);
}

}  // namespace engine
