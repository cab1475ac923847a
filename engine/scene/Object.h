#pragma once
#include <cstdint>
#include <cstddef>
#include <string>
#include <type_traits>

namespace engine {

class GameObject;

// Base of everything the World owns. Each object holds a slot in a global
// table; a Handle remembers the slot and its generation, so it turns null the
// moment the object is really gone.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    std::uint32_t HandleSlot() const { return slot_; }
    std::uint32_t HandleGeneration() const { return generation_; }

    // Deferred to the end of the frame.
    static void Destroy(Object* object);
    static void Destroy(Object* object, float delaySeconds);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(GameObject* object);

    // Resolves a slot; null when the generation no longer matches.
    static Object* FromSlot(std::uint32_t slot, std::uint32_t generation);
    // True while the object exists and no destroy of it (or of its
    // GameObject) has been asked for: what owner-bound callbacks check.
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation);

protected:
    Object();

private:
    std::uint32_t slot_;
    std::uint32_t generation_;
    int instanceId_;
};

// A weak, generation-checked reference. Null once the object is destroyed.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT
    Handle(T* p) {             // NOLINT: implicit from a live pointer
        if (p) {
            slot_ = p->HandleSlot();
            generation_ = p->HandleGeneration();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.get())) {}  // NOLINT

    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(Object::FromSlot(slot_, generation_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { generation_ = 0; }
    // True when this handle once pointed at something (even if gone now).
    bool WasSet() const { return generation_ != 0; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
