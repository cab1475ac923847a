/*
 * Keeps the parent and child links and computes world placement from them. A change to local
 * values goes through Invalidate, which marks the cached matrices of the subtree stale;
 * localToWorldMatrix rebuilds them when next asked. World setters convert to local values through
 * the parent and then use the local setters. Nodes without a parent are listed in the World
 * instead, so the sibling and parent methods work on either list.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/RectTransform.h"
#include "engine/core/VisualChanges.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <string>

namespace engine {

Transform::Transform() : Transform(false) {}

// The flag is what permits the static casts to RectTransform below, so only that class may pass
// true.
Transform::Transform(bool rect) : isRect_(rect) {}

Transform::~Transform() = default;

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// The node counts as its own child here, which is how SetParent also refuses a node as its own
// parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : gameObject()->world().RootTransforms();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

// The index counts places after the node is taken out: in [a, b, c], moving a to 1 gives [b, a,
// c]. A negative or too large index means the end, which SetAsLastSibling uses.
void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : gameObject()->world().MutableRootTransforms();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    int size = static_cast<int>(list.size());
    if (index < 0 || index > size) index = size;
    list.insert(list.begin() + index, this);
    if (parent_) parent_->NotifyChildrenChanged();
}

// SetParent takes each child out of children_, which ends the loop. Going from the back, [a, b, c]
// are detached in the order c, b, a.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

Transform* Transform::Find(std::string_view path) const { return NodePath::Walk(*this, path); }

Transform* Transform::FindLogged(std::string_view path) const {
    NodePath::Miss miss;
    Transform* found = NodePath::Walk(*this, path, &miss);
    if (!found)
        Log::Warning("Find '" + std::string(path) + "' from '" + gameObject()->name() + "': '" +
                     miss.reached->gameObject()->name() + "' has no child '" + std::string(miss.step) + "'");
    return found;
}

Transform* Transform::FindChild(std::string_view name) const { return NodePath::Child(*this, name); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would make the loops that climb parent_ run forever.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: '" + gameObject()->name() + "' cannot become a child of its own descendant");
        return;
    }
    // Read before the links change, since afterwards the same getters would answer for the new
    // parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    Transform* oldParent = parent_;
    World& w = gameObject()->world();
    if (oldParent) oldParent->RemoveChild(this);
    else w.RemoveRoot(this);
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    else w.AddRoot(this);
    // When the world position is not kept, nothing below marks the cached matrix stale.
    Invalidate();

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
        // parent's scale is 0 the world value is stored as it is, avoiding a division by zero.
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Having no parent counts as being under an active one. The hooks come after this, so they see
    // the new links, placement and active state.
    gameObject()->RefreshActive(newParent ? newParent->gameObject()->activeInHierarchy() : true);
    // Index loops: a hook may add components.
    const auto& components = gameObject()->components();
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnTransformParentChanged();
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (newParent) newParent->NotifyChildrenChanged();
}

void Transform::RemoveChild(Transform* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
}

void Transform::NotifyChildrenChanged() {
    VisualChanges::Mark();  // the drawing order of the children
    const auto& components = gameObject()->components();
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnTransformChildrenChanged();
}

Vector3 Transform::localPosition() const {
    if (isRect_) return static_cast<const RectTransform*>(this)->ComputeLocalPosition();
    return rawLocalPosition_;
}

void Transform::SetLocalPosition(Vector3 p) {
    if (isRect_) {
        static_cast<RectTransform*>(this)->SetFromLocalPosition(p);
        return;
    }
    rawLocalPosition_ = p;
    Invalidate();
}

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

// Only the parent's matrix is needed, so the node's own rotation and scale play no part.
void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    Invalidate();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // Chosen so that the parent's rotation times the local one gives q again.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    if (axis.sqrMagnitude() < 1e-12f) return;  // no axis, no turn
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The offset from the point is turned and added back: about the origin, (1, 0, 0) turned 180
    // degrees round z lands on (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Invalidate();
}

// Multiplies the scales axis by axis up the chain and ignores rotations, so under a rotated,
// unevenly scaled parent it is only an approximation.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

// Returns a reference to the cache, which a later rebuild overwrites; copy it to compare old and
// new.
const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation_, localScale_);
        // Asking the parent first cleans it too, so a clean node has only clean ancestors.
        // Invalidate relies on this when it stops at a node that is already stale.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

void Transform::Invalidate() {
    VisualChanges::Mark();
    ++version_;
    // A stale node's descendants are stale too (they read it to recompute).
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* c : children_) c->Invalidate();
}

}  // namespace engine
