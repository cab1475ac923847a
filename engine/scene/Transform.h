#pragma once
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace engine {

// Placement in the hierarchy. Getters are named after the value
// (localPosition()), setters Set...; world values are computed from the
// parent chain and cached until something above changes.
class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    Transform* parent() const { return parent_; }
    Transform* root() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void DetachChildren();

    // The node a slash-separated path names below this one ("a/b/c"), by the
    // rule of NodePath; null when a step is missing.
    Transform* Find(std::string_view path) const;
    // Find for binding code: a missing step is logged as a warning naming the
    // path, the node reached and the step not found there.
    Transform* FindLogged(std::string_view path) const;
    // The first direct child named exactly `name`, '/' included.
    Transform* FindChild(std::string_view name) const;

    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;
    void SetPosition(Vector3 p);

    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }

    // Turns the node by angle degrees about the world axis through a world
    // point: its position swings round the point and its rotation turns with it.
    void RotateAround(Vector3 point, Vector3 axis, float angle);

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 lossyScale() const;

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    bool IsRect() const { return isRect_; }
    // Bumped on every change of this node's world placement; cheap change detection.
    std::uint64_t version() const { return version_; }

protected:
    explicit Transform(bool rect);
    // Marks this subtree's world matrices stale.
    void Invalidate();
    Vector3 rawLocalPosition_{};

private:
    friend class GameObject;
    friend class World;

    void RemoveChild(Transform* child);
    void NotifyChildrenChanged();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    mutable Matrix4x4 world_{};
    mutable bool worldDirty_ = true;
    std::uint64_t version_ = 0;
    bool isRect_ = false;
};

}  // namespace engine
