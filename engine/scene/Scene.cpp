/*
 * Owns the root objects and drives their components from attach to detach. Components added before
 * GoLive() wait in _buildOrder; attaching puts them in _attached and _pendingStart, and
 * RunStarts() moves those with a tick of their own to _ticking. Destroy() only marks and queues an
 * object, and EndOfFrame() later detaches its tree, frees it and compacts the lists. These lists
 * hold plain pointers that own nothing, so a component has to leave them before its object is
 * freed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/CloneMap.h"

namespace pd {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() { Unload(); }

GameObject& Scene::CreateObject(std::string name) {
    auto obj = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *obj;
    obj->_scene = this;
    _roots.push_back(std::move(obj));
    GameObject::NoteStructureChange();
    return ref;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> obj) {
    obj->SetSceneRecursive(this);
    obj->RefreshActiveInHierarchy();
    _roots.push_back(std::move(obj));
    GameObject::NoteStructureChange();
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& obj) {
    for (auto it = _roots.begin(); it != _roots.end(); ++it)
        if (it->get() == &obj) {
            // Moved out before the erase, which would otherwise destroy the object along with its
            // entry.
            auto out = std::move(*it);
            _roots.erase(it);
            GameObject::NoteStructureChange();
            return out;
        }
    return nullptr;
}

void Scene::OnComponentAdded(Component& c) {
    if (_live)
        Attach(c);
    else
        _buildOrder.push_back(&c);
}

void Scene::Attach(Component& c) {
    assert(!c._attached && "Scene::Attach(): attached twice");
    c._attached = true;
    _attached.push_back(&c);
    _pendingStart.push_back(&c);
    // The component is listed before its callback runs, so components added inside OnAttach() come
    // after it in both lists.
    c.OnAttach();
}

void Scene::Detach(Component& c) {
    if (!c._attached) return;
    // Cleared before the callback, so a nested Detach() of the same component returns at the check
    // above.
    c._attached = false;
    c.OnDetach();
    c._subscriptions.Clear();
    _hasDetached = true;
    // Null the entries; EndOfFrame compacts the lists.
    for (auto* list : {&_attached, &_ticking, &_pendingStart})
        for (auto& p : *list)
            if (p == &c) p = nullptr;
}

void Scene::GoLive() {
    assert(!_live && "Scene::GoLive(): already live");
    _live = true;
    std::vector<Component*> order;
    // With _live already set and the list swapped out, a component added by an OnAttach() below is
    // attached at once and does not grow the list being walked.
    order.swap(_buildOrder);
    for (Component* c : order) Attach(*c);
}

void Scene::AttachFirst(Component& c) {
    assert(!_live && "Scene::AttachFirst(): the scene is already live");
    auto it = std::find(_buildOrder.begin(), _buildOrder.end(), &c);
    assert(it != _buildOrder.end() && "Scene::AttachFirst(): not a component of this scene");
    // Moves one entry to the front and shifts those before it by one: [a, b, c] with c chosen
    // becomes [c, a, b].
    std::rotate(_buildOrder.begin(), it, it + 1);
}

void Scene::RunStarts() {
    if (_pendingStart.empty()) return;
    // Components attached during a start wait for the next frame.
    _startBatch.clear();
    // The two vectors trade storage, so their capacity is reused from frame to frame.
    _startBatch.swap(_pendingStart);
    for (size_t i = 0; i < _startBatch.size(); ++i) {
        Component* c = _startBatch[i];
        if (!c || !c->_attached) continue;
        c->_started = true;
        // A component without a tick of its own never enters the tick loop.
        if (c->OverridesOnTick()) _ticking.push_back(c);
        c->OnStart();
    }
}

void Scene::RunTicks() {
    // Components attached during a tick go to _pendingStart, so the size
    // stays fixed here; detached ones are nulled in place.
    const size_t n = _ticking.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = _ticking[i];
        // Read afresh for each entry, so disabling a component or deactivating its object in an
        // earlier tick already takes effect in this pass.
        if (!c || !c->_tickable) continue;
        c->OnTick();
    }
}

void Scene::Destroy(GameObject& obj) {
    // The mark covers the whole subtree, so destroying a parent and then its child queues only the
    // parent. Child first and then parent queues both, and EndOfFrame() skips the child.
    if (obj._destroyPending) return;
    obj.MarkDestroyRecursive();
    _destroyQueue.push_back(&obj);
}

void Scene::DetachTree(GameObject& obj) {
    for (auto& c : obj._components) Detach(*c);
    for (auto& ch : obj._children) DetachTree(*ch);
}

void Scene::FreeObject(GameObject& obj) {
    if (Transform* p = obj.transform().parent()) {
        auto& siblings = p->gameObject()._children;
        // Erasing the owning pointer frees the object and its subtree, so obj must not be used
        // after this.
        siblings.erase(std::find_if(siblings.begin(), siblings.end(), [&](auto& u) { return u.get() == &obj; }));
    } else {
        ReleaseRoot(obj);  // the returned owner frees it
    }
    GameObject::NoteStructureChange();
}

void Scene::EndOfFrame() {
    // Destroys requested by detach steps run in the same pass.
    while (!_destroyQueue.empty()) {
        _destroyBatch.clear();
        // Swapped out so that a Destroy() called from OnDetach() fills the empty queue, which
        // gives the outer loop another turn, instead of changing the batch being walked.
        _destroyBatch.swap(_destroyQueue);
        // An object whose ancestor is also queued goes with that ancestor.
        for (GameObject* obj : _destroyBatch) {
            bool underQueued = false;
            for (GameObject* p = obj->parentObject(); p && !underQueued; p = p->parentObject())
                underQueued = std::find(_destroyBatch.begin(), _destroyBatch.end(), p) != _destroyBatch.end();
            if (underQueued) continue;
            DetachTree(*obj);
        }
        // Freeing waits until the whole batch is detached, so an OnDetach() can still reach other
        // objects of the batch.
        for (GameObject* obj : _destroyBatch) {
            bool underQueued = false;
            for (GameObject* p = obj->parentObject(); p && !underQueued; p = p->parentObject())
                underQueued = std::find(_destroyBatch.begin(), _destroyBatch.end(), p) != _destroyBatch.end();
            if (!underQueued) FreeObject(*obj);
        }
    }
    // Frames without a detach skip the scan of the three lists.
    if (_hasDetached) {
        _hasDetached = false;
        for (auto* list : {&_attached, &_ticking, &_pendingStart})
            list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    }
}

void Scene::Unload() {
    // Detach in attach order, then free everything.
    std::vector<Component*> order = _attached;
    for (Component* c : order)
        if (c) Detach(*c);
    _attached.clear();
    _ticking.clear();
    _pendingStart.clear();
    _buildOrder.clear();
    _destroyQueue.clear();
    // Objects are freed only after the detach loop has finished and the lists pointing at their
    // components are empty.
    _roots.clear();
    GameObject::NoteStructureChange();
    _live = false;
}

GameObject& Scene::Instantiate(const GameObject& tmpl, Transform* parent) {
    CloneMap map;
    std::unique_ptr<GameObject> copy = CloneTree(tmpl, map);
    GameObject& ref = *copy;
    if (parent) {
        copy->_transform.LinkParent(parent);
        copy->SetSceneRecursive(this);
        copy->RefreshActiveInHierarchy();
        parent->gameObject()._children.push_back(std::move(copy));
        GameObject::NoteStructureChange();
    } else {
        AdoptRoot(std::move(copy));
    }
    // Attach (or queue) the copy's components in hierarchy order.
    std::vector<Component*> comps;
    // Collected once the copy has its scene, parent and activity, so OnAttach() sees it in place.
    // The list is complete before the first attach: components added by an OnAttach() report
    // themselves, and finding them here too would attach them twice.
    ref.GetComponentsInChildren<Component>(comps);
    for (Component* c : comps) OnComponentAdded(*c);
    return ref;
}

GameObject* Scene::Find(const std::string& name, bool activeOnly) const {
    struct Walk {
        static GameObject* Run(GameObject& o, const std::string& n, bool activeOnly) {
            // Tested at each level on the way down, so with activeOnly an inactive object hides
            // its whole subtree. The search is depth first and returns the first match, a parent
            // before its children.
            if (activeOnly && !o.activeSelf()) return nullptr;
            if (o.name() == n) return &o;
            for (auto& ch : o.children())
                if (GameObject* g = Run(*ch, n, activeOnly)) return g;
            return nullptr;
        }
    };
    for (auto& r : _roots)
        if (GameObject* g = Walk::Run(*r, name, activeOnly)) return g;
    return nullptr;
}

void Destroy(GameObject* obj) {
    if (!obj) return;
    if (Scene* s = obj->scene()) {
        s->Destroy(*obj);
        return;
    }
    // A child is owned by its parent's list, which would free it a second time.
    assert(!obj->transform().parent() && "Destroy(): only whole templates can be destroyed directly");
    delete obj;
}

}  // namespace pd
