#pragma once
// The pose of a GameObject in its parent's space, and its place in the
// hierarchy. Every GameObject owns exactly one Transform; it is not a
// component and cannot be removed.
//
// World pose cache: the world matrix, rotation and lossy scale are computed
// when first asked for and kept until the local pose of this transform or
// of one of its ancestors changes, or the transform moves to another
// parent; each of those marks the whole subtree stale. The inverse world
// matrix is cached the same way. Cached values are exactly what computing
// them afresh gives. A transform that is already stale stops the marking,
// since its subtree is then stale too, so a pose set every frame costs
// one check once nothing reads the world pose in between; writing the
// very same local pose again marks nothing.

#include <cstdint>
#include <cstring>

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
    void SetLocalPosition(Vec3 p) { Assign(_localPosition, p); }
    void SetLocalRotation(const Quat& r) { Assign(_localRotation, r); }
    void SetLocalScale(Vec3 s) { Assign(_localScale, s); }
    Vec3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg)); }
    void SetLocalPose(Vec3 position, const Quat& rotation, Vec3 scale);
    /// Increments whenever a setter may have changed the local pose (writing
    /// the very same bits usually leaves it alone), so a writer can tell
    /// whether anyone moved the transform since its own last write.
    uint64_t poseVersion() const { return _poseVersion; }

    // World pose. Setters keep the parent and change the local pose.
    Vec3 position() const;
    Quat rotation() const { return World().rotation; }
    /// Product of the scales up the chain (ignores skew from rotated parents).
    Vec3 lossyScale() const { return World().lossyScale; }
    void SetPosition(Vec3 world);
    void SetRotation(const Quat& world);

    /// Increments whenever the world pose is computed afresh (after a change
    /// of this transform's local pose, an ancestor's, or the parent link):
    /// while it reads the same, localToWorldMatrix() holds the same values,
    /// so a reader may keep what it derived from them.
    uint64_t worldVersion() const {
        World();
        return _worldVersion;
    }

    /// The cached matrices: references into this transform, up to date as
    /// of the call (ask again after a change).
    const Mat4& localToWorldMatrix() const { return World().localToWorld; }
    const Mat4& worldToLocalMatrix() const;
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
    /// Increments whenever SetParent() moves an object, so caches of
    /// hierarchy order can tell when to rebuild. Adding and destroying
    /// objects do not change it (they keep everyone else's order).
    static uint64_t reparentCount() { return _reparentCount; }
    /// The first descendant (depth first, in order) with this name, or nullptr.
    Transform* Find(const char* name) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class Scene;

    struct WorldPose {
        Mat4 localToWorld;
        Quat rotation;
        Vec3 lossyScale;
    };
    const WorldPose& World() const {
        if (_worldStale) [[unlikely]]
            UpdateWorld();
        return _world;
    }
    void UpdateWorld() const;
    void MarkWorldStale() {
        if (!_worldStale) MarkSubtreeStale();
    }
    /// Sets a local pose part. Writing the very same bits again (animations
    /// that hold their last value do) keeps the cached world pose; a stale
    /// transform skips the comparison.
    template <class T>
    void Assign(T& field, const T& value) {
        if (!_worldStale && std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        ++_poseVersion;
        MarkWorldStale();
    }
    void MarkSubtreeStale();
    /// Sets the parent link alone (ownership is the caller's business).
    void LinkParent(Transform* parent) {
        _parent = parent;
        MarkSubtreeStale();
    }

    static inline uint64_t _reparentCount = 0;

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    Vec3 _localPosition{};
    Quat _localRotation{};
    Vec3 _localScale{1, 1, 1};
    uint64_t _poseVersion = 0;
    // Invariant: a stale transform has only stale descendants, and a fresh
    // inverse belongs to a fresh world pose.
    mutable WorldPose _world;
    mutable Mat4 _worldToLocal;
    mutable uint64_t _worldVersion = 0;
    mutable bool _worldStale = true;
    mutable bool _inverseStale = true;
};

}  // namespace pd
