/*
 * Gives each Object a numbered slot while it lives and turns slot and generation pairs back into
 * pointers. The destroy calls only pass on to the current World, ignoring null.
 */
#include "engine/scene/Object.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
    int nextInstanceId = 0;
};

// Built on first use, so an Object constructed during static initialization still finds a ready
// table.
SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[slot_].object = this;
    // The slot may be a reused one, so its current generation is copied: the first object gets
    // slot 0, generation 1, and after its death the next gets slot 0, generation 2. An old handle
    // (0, 1) then no longer matches.
    generation_ = t.slots[slot_].generation;
    // Negative like the ids the game's engine handed out; unique per run.
    instanceId_ = -(++t.nextInstanceId) * 2;
}

Object::~Object() {
    auto& t = Table();
    auto& s = t.slots[slot_];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;  // 0 marks an empty handle
    t.free.push_back(slot_);
}

Object* Object::FromSlot(std::uint32_t slot, std::uint32_t generation) {
    auto& t = Table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

// Stricter than FromSlot: an object waiting for its deferred destroy still resolves there but
// already counts as dead here.
bool Object::IsAlive(std::uint32_t slot, std::uint32_t generation) {
    Object* o = FromSlot(slot, generation);
    if (auto* go = dynamic_cast<GameObject*>(o)) return !go->IsDestroying();
    if (auto* c = dynamic_cast<Component*>(o)) return !c->IsDestroying();
    return o != nullptr;
}

void Object::Destroy(Object* object) {
    if (object) World::Current().Destroy(object);
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (object) World::Current().Destroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (object) World::Current().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (object) World::Current().DontDestroyOnLoad(object);
}

}  // namespace engine
