#include "engine/ui/UiDriver.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

UiDriver::UiDriver(World& world, double frameSeconds) : world_(world), frame_(frameSeconds) { EventSystem::Of(world_); }

GameObject* UiDriver::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // The first step may name a node at any depth. Several scenes can hold the
    // same path; the visible one on the topmost canvas wins, like a player's tap.
    struct Best {
        GameObject* go = nullptr;
        bool active = false;
        int order = -2;
    } best;
    std::vector<Canvas*> order = UiSystem::Of(world_).SortedDrawCanvases();
    auto rank = [&order](Canvas* c) {
        auto it = std::find(order.begin(), order.end(), c ? c->drawCanvas() : nullptr);
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    std::vector<Transform*> stack(world_.RootTransforms().rbegin(), world_.RootTransforms().rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject()->IsDestroying()) continue;
        if (t->gameObject()->name() == first)
            if (Transform* hit = rest.empty() ? t : t->Find(rest)) {
                GameObject* go = hit->gameObject();
                Best candidate{go, go->activeInHierarchy(), rank(Canvas::Of(hit))};
                if (!best.go || std::tie(candidate.active, candidate.order) >= std::tie(best.active, best.order))
                    best = candidate;
            }
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
    return best.go;
}

Vector2 UiDriver::ScreenCenter(const GameObject* go) const {
    const RectTransform* rt = go->rectTransform();
    Canvas* canvas = Canvas::Of(go->transform());
    Camera* cam = canvas ? canvas->eventCamera() : nullptr;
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
    steps = steps < 1 ? 1 : steps;
    PointerDown(start);
    Step();
    for (int i = 1; i <= steps; ++i) {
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
