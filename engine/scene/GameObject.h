#pragma once
// A named node of the scene: a Transform, an ordered list of children it
// owns, and components in the order they were added.
//
// An object belongs either to a Scene (its components are attached once the
// scene is live) or to no scene at all: a template, which never ticks and
// whose components are never attached; templates are only copied.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace pd {

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    /// The scene this object lives in; nullptr for a template.
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _active; }
    /// Active itself and every parent active (kept up to date on every
    /// SetActive and reparenting).
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// True from the Destroy() call on (the object still works until the end
    /// of the frame).
    bool IsDestroyPending() const { return _destroyPending; }

    /// Creates a child object (last in order) with the given name.
    GameObject& CreateChild(std::string name);

    /// Adds a component. On an object of a live scene its attach step runs at
    /// once; otherwise it runs when the scene goes live.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        AddComponentInternal(std::move(c));
        return ref;
    }

    /// The first component of type T on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// This object's T, else the nearest parent's.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parentObject())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// This object's T, else the first among descendants in hierarchy order
    /// (depth first, a parent before its children, children in order).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const {
        if (!includeInactive && !_active) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& ch : _children)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every T on this object and its descendants, in hierarchy order.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !_active) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : _children) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    GameObject* parentObject() const;

    /// A path of names from the root, joined by '/'.
    std::string Path() const;

    /// Adds an already built component or child (not attached: for objects
    /// outside a live scene, such as copies being assembled).
    void AdoptComponent(std::unique_ptr<Component> c);
    void AdoptChild(std::unique_ptr<GameObject> child);

    /// For a template: leaves the rest of its building (children, meshes)
    /// to `finish`, run once on this object just before its first copy, so
    /// a template that a run never copies costs nothing to build. What the
    /// content reads of a template (its root's components) is built at
    /// once. A second call replaces a pending step.
    void DeferBuilding(std::function<void(GameObject&)> finish);
    /// Runs the deferred building now if it is still pending (a copy does
    /// this itself). The object counts as built from the start, so this is
    /// const like the copy that needs it.
    void FinishBuilding() const;
    bool buildingDeferred() const { return _deferredBuild != nullptr; }

    /// Shared liveness token: weak handles hold it weakly. Reset when the
    /// object is freed.
    const std::shared_ptr<GameObject*>& aliveToken() const { return _alive; }

    /// Increments whenever, in any scene or template, an object is created,
    /// freed or moved to another parent (or scene root), an object is
    /// activated or deactivated, a component is added, or a component is
    /// enabled or disabled. Caches of what a tree holds (which objects and
    /// components, in which order, active and enabled) compare it to tell
    /// when to rebuild. It does not follow names, poses or any other field.
    static uint64_t structureVersion() { return _structureVersion; }

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    static void NoteStructureChange() { ++_structureVersion; }
    static inline uint64_t _structureVersion = 0;

    void AddComponentInternal(std::unique_ptr<Component> c);
    void SetSceneRecursive(Scene* s);
    /// Recomputes the cached hierarchy activity of this subtree.
    void RefreshActiveInHierarchy();
    void MarkDestroyRecursive();

    std::string _name;
    Transform _transform{*this};
    Scene* _scene = nullptr;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::shared_ptr<GameObject*> _alive;
    mutable std::unique_ptr<std::function<void(GameObject&)>> _deferredBuild;  // see FinishBuilding()
};

}  // namespace pd

namespace pd {
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren() const {
    return _gameObject->GetComponentInChildren<T>();
}
}  // namespace pd
