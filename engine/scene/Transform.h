#pragma once
// The pose of a GameObject in its parent's space, and its place in the
// hierarchy. Every GameObject owns exactly one Transform; it is not a
// component and cannot be removed.

#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneFwd.h"

namespace pd {

class Transform {
public:
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_gameObject; }

    // Local pose, relative to the parent.
    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localScale() const { return _localScale; }
    void SetLocalPosition(Vec3 p) { _localPosition = p; }
    void SetLocalRotation(const Quat& r) { _localRotation = r; }
    void SetLocalScale(Vec3 s) { _localScale = s; }
    Vec3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 deg) { _localRotation = Quat::Euler(deg); }
    void SetLocalPose(Vec3 position, const Quat& rotation, Vec3 scale);

    // World pose. Setters keep the parent and change the local pose.
    Vec3 position() const;
    Quat rotation() const;
    /// Product of the scales up the chain (ignores skew from rotated parents).
    Vec3 lossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(const Quat& world);

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 forward() const { return rotation() * Vec3::Forward(); }

    // Hierarchy.
    Transform* parent() const { return _parent; }
    int childCount() const;
    Transform* GetChild(int i) const;
    /// Index among the parent's children (or among the scene's roots).
    int GetSiblingIndex() const;
    /// Moves this object under `newParent` (nullptr: a root of its scene),
    /// as its last child. With `worldPositionStays` the world pose is kept,
    /// otherwise the local pose is.
    void SetParent(Transform* newParent, bool worldPositionStays = false);
    /// The first descendant (depth first, in order) with this name, or nullptr.
    Transform* Find(const char* name) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class Scene;

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    Vec3 _localPosition{};
    Quat _localRotation{};
    Vec3 _localScale{1, 1, 1};
};

}  // namespace pd
