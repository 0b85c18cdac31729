/*
 * Keeps the local pose as the source and derives the world pose from it on demand. A local change
 * marks the subtree stale, and the next read runs UpdateWorld(), which refreshes stale ancestors
 * first through the parent's World(). World setters convert their value into the parent's space
 * and pass it to the local setters, so they share that marking. SetParent() moves the owning
 * pointer between child lists or the scene's roots and relinks the transform along the way.
 */
#include "engine/scene/Transform.h"

#include <cassert>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace pd {

void Transform::SetLocalPose(Vec3 p, const Quat& r, Vec3 s) {
    Assign(_localPosition, p);
    Assign(_localRotation, r);
    Assign(_localScale, s);
}

void Transform::MarkSubtreeStale() {
    _worldStale = true;
    _inverseStale = true;
    for (auto& child : _gameObject->_children) child->_transform.MarkWorldStale();
}

// Leaves _inverseStale set, so the matrix inversion is paid for only when worldToLocalMatrix() is
// called.
void Transform::UpdateWorld() const {
    const Mat4 local = Mat4::TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        const WorldPose& parent = _parent->World();
        _world.localToWorld = parent.localToWorld * local;
        _world.rotation = parent.rotation * _localRotation;
        _world.lossyScale = Vec3::Scale(parent.lossyScale, _localScale);
    } else {
        _world.localToWorld = local;
        _world.rotation = _localRotation;
        _world.lossyScale = _localScale;
    }
    ++_worldVersion;
    _worldStale = false;
}

const Mat4& Transform::worldToLocalMatrix() const {
    if (_inverseStale || _worldStale) {
        _worldToLocal = localToWorldMatrix().Inverse();
        _inverseStale = false;
    }
    return _worldToLocal;
}

int Transform::childCount() const { return static_cast<int>(_gameObject->_children.size()); }

Transform* Transform::GetChild(int i) const { return &_gameObject->_children[static_cast<size_t>(i)]->transform(); }

// Needs only the parent's matrix, so reading the position does not compute this transform's own
// world pose.
Vec3 Transform::position() const {
    return _parent ? _parent->localToWorldMatrix().MultiplyPoint(_localPosition) : _localPosition;
}

// Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
void Transform::SetPosition(Vec3 world) {
    SetLocalPosition(_parent ? _parent->worldToLocalMatrix().MultiplyPoint(world) : world);
}

void Transform::SetRotation(const Quat& world) {
    SetLocalRotation(_parent ? (_parent->rotation().Inverse() * world).Normalized() : world);
}

int Transform::GetSiblingIndex() const {
    const auto* list =
        _parent ? &_parent->_gameObject->_children : (_gameObject->scene() ? &_gameObject->scene()->roots() : nullptr);
    // Without a parent or a scene there is no list to search, and the index is 0.
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == _gameObject) return static_cast<int>(i);
    return 0;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Find(const char* name) const {
    for (auto& ch : _gameObject->_children) {
        if (ch->name() == name) return &ch->transform();
        if (Transform* t = ch->transform().Find(name)) return t;
    }
    return nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    assert((!newParent || !newParent->IsChildOf(*this)) && "Transform::SetParent(): cycle");
    if (newParent == _parent) return;
    // Read the world pose before relinking; afterwards these calls would answer for the new
    // parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();

    // Take ownership out of the old place.
    std::unique_ptr<GameObject> self;
    if (_parent) {
        auto& siblings = _parent->_gameObject->_children;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (it->get() == _gameObject) {
                // Holding the pointer in self keeps the object, and this transform inside it,
                // alive while its old slot is erased.
                self = std::move(*it);
                siblings.erase(it);
                break;
            }
    } else if (Scene* s = _gameObject->scene()) {
        self = s->ReleaseRoot(*_gameObject);
    }
    assert(self && "Transform::SetParent(): object not owned by a parent or a scene");

    LinkParent(newParent);
    ++_reparentCount;
    if (newParent) {
        self->SetSceneRecursive(newParent->_gameObject->scene());
        newParent->_gameObject->_children.push_back(std::move(self));
    } else if (Scene* s = _gameObject->scene()) {
        s->AdoptRoot(std::move(self));
    }
    _gameObject->RefreshActiveInHierarchy();
    GameObject::NoteStructureChange();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = _parent ? _parent->lossyScale() : Vec3::One();
        // World scale 2 under a parent scale of 4 becomes local 0.5. An axis where the parent's
        // scale is 0 takes the world value undivided, which avoids a division by zero.
        SetLocalScale({ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z});
    }
}

}  // namespace pd
