/*
 * Keeps the object tree consistent: parent links, scene pointers, and two cached flags, an
 * object's activity in the hierarchy and a component's _tickable. Changes to structure or activity
 * also raise the global structure version that caches compare. Components reach their scene
 * through AddComponentInternal(), which reports them so that the scene can attach or queue them.
 * Children join either empty, through CreateChild(), or as whole subtrees, through AdoptChild().
 */
#include "engine/scene/GameObject.h"

#include <cassert>

#include "engine/scene/Scene.h"

namespace pd {

Transform& Component::transform() const { return _gameObject->transform(); }

GameObject::GameObject(std::string name) : _name(std::move(name)), _alive(std::make_shared<GameObject*>(this)) {
    NoteStructureChange();
}

GameObject::~GameObject() {
    NoteStructureChange();
    _alive.reset();
    // Children and components go with their object.
}

void GameObject::DeferBuilding(std::function<void(GameObject&)> finish) {
    // An empty function drops a pending step, because FinishBuilding() tests only the pointer
    // before calling.
    _deferredBuild = finish ? std::make_unique<std::function<void(GameObject&)>>(std::move(finish)) : nullptr;
}

void GameObject::FinishBuilding() const {
    if (!_deferredBuild) return;
    // Taken out first: the step may copy this object itself.
    std::unique_ptr<std::function<void(GameObject&)>> finish = std::move(_deferredBuild);
    // Deferred building only completes what the object already is (see the
    // header), so the const view of it does not change.
    (*finish)(const_cast<GameObject&>(*this));
}

void Component::SetEnabled(bool e) {
    if (e == _enabled) return;
    _enabled = e;
    // A component not yet on an object has no hierarchy to ask; AddComponentInternal() computes
    // the flag again when it joins one.
    _tickable = e && (!_gameObject || _gameObject->activeInHierarchy());
    GameObject::NoteStructureChange();
    OnEnabledChanged();
}

void GameObject::SetActive(bool active) {
    if (active == _active) return;
    _active = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const GameObject* parent = parentObject();
    // Reads the parent's cached flag instead of climbing to the root, so a parent must be
    // refreshed before its children, as the recursion below does.
    _activeInHierarchy = _active && (!parent || parent->_activeInHierarchy);
    for (auto& c : _components) c->_tickable = c->_enabled && _activeInHierarchy;
    for (auto& ch : _children) ch->RefreshActiveInHierarchy();
    NoteStructureChange();
}

GameObject* GameObject::parentObject() const {
    return _transform.parent() ? &_transform.parent()->gameObject() : nullptr;
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *child;
    child->_transform.LinkParent(&_transform);
    child->_scene = _scene;
    // A new object is active itself, so its activity equals the parent's and needs no refresh.
    child->_activeInHierarchy = _activeInHierarchy;
    _children.push_back(std::move(child));
    NoteStructureChange();
    return ref;
}

void GameObject::AddComponentInternal(std::unique_ptr<Component> c) {
    c->_gameObject = this;
    c->_tickable = c->_enabled && _activeInHierarchy;
    Component& ref = *c;
    _components.push_back(std::move(c));
    NoteStructureChange();
    // Comes last because a live scene runs OnAttach() at once, and that step may look up this
    // component or add others.
    if (_scene) _scene->OnComponentAdded(ref);
}

void GameObject::AdoptComponent(std::unique_ptr<Component> c) {
    assert(!(_scene && _scene->isLive()) && "GameObject::AdoptComponent(): object is in a live scene");
    AddComponentInternal(std::move(c));
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    assert(!child->_transform._parent && "GameObject::AdoptChild(): child already has a parent");
    child->_transform.LinkParent(&_transform);
    child->SetSceneRecursive(_scene);
    // Needs the link made above: the child was computed as a root and may now sit under an
    // inactive parent.
    child->RefreshActiveInHierarchy();
    _children.push_back(std::move(child));
    NoteStructureChange();
}

void GameObject::SetSceneRecursive(Scene* s) {
    _scene = s;
    for (auto& ch : _children) ch->SetSceneRecursive(s);
}

void GameObject::MarkDestroyRecursive() {
    _destroyPending = true;
    for (auto& ch : _children) ch->MarkDestroyRecursive();
}

std::string GameObject::Path() const {
    // Object "c" under "b" under root "a" gives "a/b/c".
    if (const GameObject* p = parentObject()) return p->Path() + "/" + _name;
    return _name;
}

}  // namespace pd
