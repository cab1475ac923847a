#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ShortTypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "framework/SingletonClass.h"

namespace Tarnwick::Helpers {

// The untyped half of ObjectsHelper<T>: parked objects keyed by name, hanging
// inactive below one pool object that is kept across scene loads. A name is
// an asset path and never a node path: "/" in it is just a character.
class ObjectsPool {
public:
    explicit ObjectsPool(std::string poolName) : poolName_(std::move(poolName)) {}

    // The object on top of the name's stack, active again, while it exists;
    // else a new instance of the template of that name (through the asset
    // lookup) at the scene root, named after it. Null when there is no template.
    engine::GameObject* Take(std::string_view path);
    // Parks the object inactive below the pool object, keyed by its name,
    // at most once per stack.
    void Park(engine::GameObject* object);
    // Destroys every parked object.
    void ClearAll();
    // The pool object, made again when it is gone (its World ended).
    engine::GameObject* PoolObject();
    // How many live objects are parked under the name.
    std::size_t ParkedCount(std::string_view path) const;

private:
    using Stack = std::vector<engine::Handle<engine::GameObject>>;

    static engine::GameObject* Alive(const engine::Handle<engine::GameObject>& handle);
    static engine::GameObject* Instantiate(std::string_view path);

    std::string poolName_;
    engine::Handle<engine::GameObject> pool_;
    std::map<std::string, Stack, std::less<>> objects_;
};

// The pool of template instances of one component kind, one per process
// (the table's card views are ObjectsHelper<engine::Transform>), got
// through SingletonClass's Get. Main thread only.
template <typename T>
class ObjectsHelper : public SingletonClass<ObjectsHelper<T>> {
public:
    // For SingletonClass; use Get.
    ObjectsHelper() : pool_("ObjectsHelper/" + engine::ShortTypeName<T>()) {}

    // A live T for the path: a parked one, or a new instance the caller places.
    // Null when neither is there, or the new instance has no T (it is destroyed).
    T* CreateObject(std::string_view path) {
        engine::GameObject* object = pool_.Take(path);
        if (!object) return nullptr;
        T* component = object->GetComponent<T>();
        if (!component) engine::Object::Destroy(object);
        return component;
    }

    // Parks the instance's object; nothing for null.
    void DestroyObject(T* instance) {
        if (instance) pool_.Park(instance->gameObject());
    }

    void ClearAll() { pool_.ClearAll(); }

    // "ObjectsHelper/" and T's name.
    engine::GameObject* PoolObject() { return pool_.PoolObject(); }
    std::size_t ParkedCount(std::string_view path) const { return pool_.ParkedCount(path); }

private:
    ObjectsPool pool_;
};

}  // namespace Tarnwick::Helpers
