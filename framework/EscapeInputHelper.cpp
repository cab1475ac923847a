/*
 * Keeps a sorted list of back-key handlers and, on a press, calls them in turn until one returns
 * true. Update handles real presses and stops at a held busy key, while EscapeKeyDown walks the
 * list without that check. Each entry holds its owner through a handle, and entries whose owner is
 * destroyed are erased by both Remove forms and before each walk.
 */
#include "framework/EscapeInputHelper.h"

#include "engine/core/Log.h"
#include "engine/platform/window/Input.h"

#include <algorithm>

namespace Tarnwick::Helpers {

namespace {

bool OwnerAlive(const PressBackData& data) {
    engine::Object* owner = data.owner.get();
    return owner && engine::Object::IsAlive(owner->HandleSlot(), owner->HandleGeneration());
}

}  // namespace

void EscapeInputHelper::Append(PressBackEventHandler handler, int order, int guid, engine::Object* owner) {
    if (!owner || !handler) {
        engine::Log::Warning("EscapeInputHelper: a back-key handler without an owner or a function is ignored");
        return;
    }
    // The owner's old entry goes first and the new one is pushed to the back, so the stable sort
    // puts it behind its equals. Orders 0, 5 and then 0 end as 0, 0, 5, with the newer 0 second.
    Remove(owner);
    handlers.push_back(PressBackData{std::move(handler), order, guid, owner});
    std::stable_sort(handlers.begin(), handlers.end(),
                     [](const PressBackData& a, const PressBackData& b) { return a.order < b.order; });
}

void EscapeInputHelper::Remove(engine::Object* owner) {
    engine::Handle<engine::Object> key(owner);
    std::erase_if(handlers, [&](const PressBackData& d) { return d.owner == key; });
    DropGone();
}

void EscapeInputHelper::Remove(int guid) {
    std::erase_if(handlers, [&](const PressBackData& d) { return d.guid == guid; });
    DropGone();
}

void EscapeInputHelper::Clear() { handlers.clear(); }

void EscapeInputHelper::AppendBusy(const std::string& key) {
    // A key is held once however often it is added, so a single RemoveBusy releases it.
    if (std::find(busys.begin(), busys.end(), key) == busys.end()) busys.push_back(key);
}

void EscapeInputHelper::RemoveBusy(const std::string& key) { std::erase(busys, key); }

void EscapeInputHelper::ClearBusy() { busys.clear(); }

bool EscapeInputHelper::EscapeKeyDown() {
    DropGone();
    // A handler may add or remove handlers: walk a copy, skipping those removed meanwhile.
    const std::vector<PressBackData> snapshot = handlers;
    for (const PressBackData& data : snapshot) {
        bool registered = std::any_of(handlers.begin(), handlers.end(),
                                      [&](const PressBackData& d) { return d.owner == data.owner; });
        // A handler called earlier in this walk may have destroyed this owner, so its life is
        // checked again.
        if (!registered || !OwnerAlive(data)) continue;
        if (data.handler()) return true;
    }
    return false;
}

void EscapeInputHelper::Update() {
    if (IsBusying() || !engine::Input::Of(world()).GetKeyDown(engine::KeyCode::Escape)) return;
    EscapeKeyDown();
}

void EscapeInputHelper::DropGone() {
    std::erase_if(handlers, [](const PressBackData& d) { return !OwnerAlive(d); });
}

}  // namespace Tarnwick::Helpers
