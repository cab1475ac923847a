#pragma once
#include "engine/core/ShortTypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/DelayBehaviour.h"

#include <mutex>

namespace Tarnwick::Helpers {

// The base of a component service with one instance: Get finds it among the
// live objects (a component of a type derived from T counts) or creates it on
// an object of its own, named after T and kept across scene loads. Main
// thread only, like every scene operation; the creation takes a lock on T.
template <typename T>
class SingletonBehaviour : public DelayBehaviour {
public:
    static T* Get() {
        if (T* held = Held()) return held;
        if (T* found = engine::World::Current().template FindObjectOfType<T>()) {
            instance_ = found;
            return found;
        }
        // Recursive: T's Awake runs inside AddComponent and may call Get.
        std::lock_guard lock(mutex_);
        if (T* held = Held()) return held;
        engine::GameObject* object = MakeObject();
        T* made = object->AddComponent<T>();
        instance_ = made;
        engine::Object::DontDestroyOnLoad(object);
        return made;
    }

    // The instance when one is alive, never making one: for destroy hooks,
    // which must not create objects while a World is torn down.
    static T* Instance() { return Held(); }

    // Destroys the instance's object; the next Get finds or makes another.
    void Dispose() {
        Forget();
        engine::Object::Destroy(gameObject());
    }

protected:
    // A derived OnDestroy calls this one.
    void OnDestroy() override { Forget(); }

private:
    // A type that draws on its own object declares `static constexpr bool kUiObject = true;`
    // and gets a UI node (a rectangle transform).
    static engine::GameObject* MakeObject() {
        if constexpr (requires { T::kUiObject; }) {
            if (T::kUiObject) return engine::GameObject::CreateUI(engine::ShortTypeName<T>());
        }
        return engine::GameObject::Create(engine::ShortTypeName<T>());
    }
    static T* Held() {
        T* held = instance_.get();
        return held && !held->IsDestroying() ? held : nullptr;
    }
    void Forget() {
        if (instance_.get() == this) instance_.reset();
    }

    static inline engine::Handle<T> instance_;
    static inline std::recursive_mutex mutex_;
};

}  // namespace Tarnwick::Helpers
