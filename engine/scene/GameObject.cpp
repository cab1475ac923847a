#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/core/VisualChanges.h"
#include "engine/scene/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name) { return World::Current().CreateGameObject(std::move(name), false); }

GameObject* GameObject::CreateUI(std::string name) { return World::Current().CreateGameObject(std::move(name), true); }

GameObject* GameObject::Find(std::string_view name) { return World::Current().FindGameObject(name); }

GameObject::GameObject(World& world, std::string name, bool rect) : world_(&world), name_(std::move(name)) {
    std::unique_ptr<Transform> t = rect ? std::unique_ptr<Transform>(std::make_unique<RectTransform>())
                                        : std::make_unique<Transform>();
    t->gameObject_ = this;
    t->isTransform_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

RectTransform* GameObject::rectTransform() const {
    return transform_->IsRect() ? static_cast<RectTransform*>(transform_) : nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    if (destroying_) {
        c->destroying_ = true;
        return;
    }
    world_->RegisterBehaviour(c);
    RefreshComponent(*c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    VisualChanges::Mark();
    activeSelf_ = active;
    Transform* p = transform_->parent();
    RefreshActive(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        // Index loop: a hook may add components to this object.
        for (std::size_t i = 0; i < components_.size(); ++i) RefreshComponent(*components_[i]);
    }
    if (transform_->children_.empty()) return;
    // Hooks may have changed our own state; children follow what is true now.
    // A copy of the list: a child's hook may move it (or a sibling) away,
    // which must not skip the next one; one moved away was refreshed by its move.
    std::vector<Handle<Transform>> children(transform_->children_.begin(), transform_->children_.end());
    for (const Handle<Transform>& child : children)
        if (Transform* t = child.get(); t && t->parent_ == transform_)
            t->gameObject()->RefreshActive(activeInHierarchy_);
}

void GameObject::RefreshComponent(Component& c) {
    VisualChanges::Mark();  // attached, enabled or disabled
    if (c.isTransform_ || c.destroying_) return;
    struct HookScope {
        World& w;
        explicit HookScope(World& world) : w(world) { ++w.inActivationHooks_; }
        ~HookScope() { --w.inActivationHooks_; }
    } scope(*world_);
    if (activeInHierarchy_ && !c.awoken_ && !destroying_) {
        c.awoken_ = true;
        c.Awake();
    }
    bool should = activeInHierarchy_ && c.enabled_ && !c.destroying_ && !destroying_;
    if (should == c.effectivelyEnabled_) {
        // Already disabled, but its routines still end with the object's activity.
        if (!activeInHierarchy_) world_->routines().StopAll(&c);
        return;
    }
    c.effectivelyEnabled_ = should;
    if (should) {
        if (!c.started_) world_->QueueStart(&c);
        c.OnEnable();
    } else {
        c.OnDisable();
        // Routines end with the object's activity, not with the enabled flag.
        if (!activeInHierarchy_ || destroying_) world_->routines().StopAll(&c);
    }
}

void GameObject::RemoveComponent(Component* c) {
    for (auto it = components_.begin(); it != components_.end(); ++it)
        if (it->get() == c) {
            components_.erase(it);
            return;
        }
}

}  // namespace engine
