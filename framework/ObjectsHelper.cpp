/*
 * Keeps inactive game objects in stacks keyed by name, so that they can be handed out again
 * instead of being instantiated anew. Park pushes a handle and hangs the object below the pool
 * object; Take pops from the same stack and falls back to a new instance. What links the two is
 * the object's name: Instantiate names an instance after its path, and Park goes by the name it
 * finds, so an object renamed in between lands in another stack.
 */
#include "framework/ObjectsHelper.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/template/TemplateLoader.h"
#include "framework/LoaderAssetResolver.h"
#include "framework/LoaderHelper.h"
#include "framework/TransformExtension.h"

namespace Tarnwick::Helpers {

engine::GameObject* ObjectsPool::Alive(const engine::Handle<engine::GameObject>& handle) {
    engine::GameObject* object = handle.get();
    return object && !object->IsDestroying() ? object : nullptr;
}

engine::GameObject* ObjectsPool::Take(std::string_view path) {
    // std::less<> lets the map compare its keys with the string_view directly, so the lookup
    // builds no std::string.
    if (auto it = objects_.find(path); it != objects_.end() && !it->second.empty()) {
        engine::GameObject* top = Alive(it->second.back());
        // Popped whether alive or not, so a stale handle is not met again; a dead top leads
        // straight to a new instance.
        it->second.pop_back();
        if (top) {
            top->SetActive(true);
            return top;
        }
    }
    return Instantiate(path);
}

engine::GameObject* ObjectsPool::Instantiate(std::string_view path) {
    const auto found = LoaderHelper::GetAsset<engine::Template>(path);
    if (!found) {
        engine::Log::Warning("ObjectsHelper: no template named '" + engine::Log::Printable(path) + "'");
        return nullptr;
    }
    LoaderAssetResolver assets;
    engine::TemplateLoader loader(&assets);
    engine::GameObject* object = loader.Instantiate(*found);
    if (object) object->SetName(std::string(path));
    return object;
}

void ObjectsPool::Park(engine::GameObject* object) {
    if (!object) return;
    // First, as a pool object made anew forgets the stacks of the old one.
    engine::Transform* pool = PoolObject()->transform();
    Stack& stack = objects_[object->name()];
    // Objects can be destroyed while parked, so dead handles are dropped here before the stack
    // grows.
    std::erase_if(stack, [](const auto& h) { return !Alive(h); });
    const engine::Handle<engine::GameObject> handle(object);
    // Two entries for one object would let Take hand it to two callers.
    if (std::find(stack.begin(), stack.end(), handle) == stack.end()) stack.push_back(handle);
    object->transform()->SetParent(pool, false);
    object->SetActive(false);
}

void ObjectsPool::ClearAll() {
    objects_.clear();
    if (engine::GameObject* pool = Alive(pool_)) Extensions::TransformExtension::DestroyChild(pool->transform());
}

engine::GameObject* ObjectsPool::PoolObject() {
    if (engine::GameObject* pool = Alive(pool_)) return pool;
    // Whatever was parked went with the old pool object.
    objects_.clear();
    engine::GameObject* pool = engine::GameObject::Create(poolName_);
    engine::Object::DontDestroyOnLoad(pool);
    pool_ = pool;
    return pool;
}

std::size_t ObjectsPool::ParkedCount(std::string_view path) const {
    const auto it = objects_.find(path);
    if (it == objects_.end()) return 0;
    const auto live = [](const auto& h) { return Alive(h) != nullptr; };
    return static_cast<std::size_t>(std::count_if(it->second.begin(), it->second.end(), live));
}

}  // namespace Tarnwick::Helpers
