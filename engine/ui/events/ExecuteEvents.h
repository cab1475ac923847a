#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace engine {

// Sends an event to the handlers on an object, or to the nearest object from
// there upwards that has one. Only enabled components on active objects count,
// and nothing already destroyed (its removal waits for the frame's end).
class ExecuteEvents {
public:
    template <typename H>
    static bool CanHandle(const GameObject* go) {
        if (!Live(go)) return false;
        for (auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroying()) return true;
        return false;
    }

    template <typename H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Every enabled handler on the object; true when at least one ran.
    template <typename H, typename Data>
    static bool Execute(GameObject* go, Data& data, void (H::*fn)(Data&)) {
        if (!Live(go)) return false;
        // Handlers may add or remove components: walk a weak snapshot.
        std::vector<Handle<Component>> snapshot;
        for (auto& c : go->components())
            if (dynamic_cast<H*>(c.get())) snapshot.emplace_back(c.get());
        bool ran = false;
        for (auto& h : snapshot) {
            Component* c = h.get();
            if (!c || !c->isActiveAndEnabled() || c->IsDestroying() || !Live(c->gameObject())) continue;
            (dynamic_cast<H*>(c)->*fn)(data);
            ran = true;
        }
        return ran;
    }

    static bool Live(const GameObject* go) { return go && go->activeInHierarchy() && !go->IsDestroying(); }

    // Runs on the nearest handler at or above go; returns its object.
    template <typename H, typename Data>
    static GameObject* ExecuteHierarchy(GameObject* go, Data& data, void (H::*fn)(Data&)) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute(target, data, fn);
        return target;
    }
};

}  // namespace engine
