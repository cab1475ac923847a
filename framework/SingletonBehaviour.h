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
        engine::GameObject* object = engine::GameObject::Create(engine::ShortTypeName<T>());
        T* made = object->AddComponent<T>();
        instance_ = made;
        engine::Object::DontDestroyOnLoad(object);
        return made;
    }

    // Destroys the instance's object; the next Get finds or makes another.
    void Dispose() {
        Forget();
        engine::Object::Destroy(gameObject());
    }

protected:
    // A derived OnDestroy calls this one.
    void OnDestroy() override { Forget(); }

private:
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
