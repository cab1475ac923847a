/*
 * Plays pointer input against a World and reports whether it would land on the node meant. A path
 * is resolved to a node, the node's centre is turned into a screen point, and the EventSystem is
 * asked what lies there. The pointer methods only queue events in the world's Input; the frames
 * run by Step are what let them take effect.
 */
#include "engine/ui/UiDriver.h"

#include "engine/core/Log.h"
#include "engine/platform/window/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

UiDriver::UiDriver(World& world, double frameSeconds) : world_(world), frame_(frameSeconds) { EventSystem::Of(world_); }

GameObject* UiDriver::FindOnTop(World& world, std::string_view path, NodePath::Start start) {
    std::vector<Canvas*> order = UiSystem::Of(world).SortedDrawCanvases();
    auto rank = [&order](const Transform* t) {
        Canvas* c = Canvas::Of(t);
        // A canvas missing from the draw order, or no canvas, ranks -1, below the drawn ones.
        auto it = std::find(order.begin(), order.end(), c ? c->drawCanvas() : nullptr);
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    GameObject* best = nullptr;
    std::tuple<bool, int> bestKey{};
    for (Transform* t : NodePath::FindAll(world, path, start)) {
        std::tuple<bool, int> key{t->gameObject()->activeInHierarchy(), rank(t)};
        // False sorts before true, so an active node beats an inactive one whatever the rank. An
        // equal key does not skip, so the later node wins a tie.
        if (best && key < bestKey) continue;
        best = t->gameObject();
        bestKey = key;
    }
    return best;
}

Vector2 UiDriver::ScreenCenter(const GameObject* go) const {
    const RectTransform* rt = go->rectTransform();
    Canvas* canvas = Canvas::Of(go->transform());
    Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    // Without a RectTransform there is no rectangle, so the position stands in for the centre.
    if (!rt) return RectTransformUtility::WorldToScreenPoint(cam, go->transform()->position());
    Rect r = rt->rect();
    return RectTransformUtility::WorldToScreenPoint(cam, rt->TransformPoint({r.center().x, r.center().y, 0}));
}

GameObject* UiDriver::HitAt(Vector2 p) const { return EventSystem::Of(world_).HitAt(p); }

bool UiDriver::Reaches(const GameObject* target, Vector2 point) const {
    GameObject* hit = HitAt(point);
    return hit && target && hit->transform()->IsChildOf(target->transform());
}

bool UiDriver::IsReachable(std::string_view path) const {
    GameObject* go = Find(path);
    return go && Reaches(go, ScreenCenter(go));
}

bool UiDriver::Click(std::string_view path) {
    GameObject* go = Find(path);
    if (!go) {
        Log::Warning("UiDriver: no node at '" + std::string(path) + "'");
        return false;
    }
    Vector2 p = ScreenCenter(go);
    // Asked before the click, since the step may close or move what was hit.
    bool reached = Reaches(go, p);
    PointerDown(p);
    PointerUp(p);
    Step();
    return reached;
}

bool UiDriver::Drag(std::string_view path, Vector2 delta, int steps) {
    GameObject* go = Find(path);
    if (!go) {
        Log::Warning("UiDriver: no node at '" + std::string(path) + "'");
        return false;
    }
    Vector2 start = ScreenCenter(go);
    bool reached = Reaches(go, start);
    // At least one step, which also keeps the division below away from zero.
    steps = steps < 1 ? 1 : steps;
    PointerDown(start);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // Measured from the start point, so rounding does not add up: 100 pixels in 5 steps gives
        // 20, 40, 60, 80, 100.
        PointerMove(start + delta * (static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
    PointerUp(start + delta);
    Step();
    return reached;
}

void UiDriver::PointerDown(Vector2 p) { Input::Of(world_).QueuePointerDown(p); }

void UiDriver::PointerMove(Vector2 p) { Input::Of(world_).QueuePointerMove(p); }

void UiDriver::PointerUp(Vector2 p) { Input::Of(world_).QueuePointerUp(p); }

void UiDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_.Step(frame_);
}

}  // namespace engine
