#pragma once
// Tree searches need Transform; kept out of GameObject.h's body for readability.
#include "engine/scene/Transform.h"

namespace engine {

namespace detail {

template <typename T>
T* FindInChildren(const Transform* t, bool includeInactive) {
    const GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) return nullptr;
    if (auto* c = go->GetComponent<T>()) return c;
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* c = FindInChildren<T>(t->GetChild(i), includeInactive)) return c;
    return nullptr;
}

template <typename T>
void CollectInChildren(const Transform* t, bool includeInactive, std::vector<T*>& out) {
    const GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) return;
    for (T* c : go->GetComponents<T>()) out.push_back(c);
    for (int i = 0; i < t->childCount(); ++i) CollectInChildren<T>(t->GetChild(i), includeInactive, out);
}

}  // namespace detail

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return detail::FindInChildren<T>(transform_, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::CollectInChildren<T>(transform_, includeInactive, out);
    return out;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
