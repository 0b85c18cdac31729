#pragma once
// A tree of GameObjects and the component lifecycle that runs over it.
//
// A Scene is built first (objects and components added, nothing attached),
// then goes live with GoLive(), which attaches every component in the order
// it was added. While live, the frame loop calls, once per frame:
//   RunStarts()   OnStart of components attached since the last frame
//   RunTicks()    OnTick of every started component, in attach order (only
//                 those whose class overrides OnTick are visited)
//   EndOfFrame()  destroyed objects are detached and freed
// Unload() detaches every component (attach order) and frees every object.
// Detaching a component runs its OnDetach(), then clears its subscriptions
// (Component::subscriptions()); a component is detached at most once.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace pd {

class Scene {
public:
    explicit Scene(std::string name = "Scene");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    bool isLive() const { return _live; }

    /// A new root object (last in root order).
    GameObject& CreateObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }

    /// Attaches every component added so far, in the order they were added.
    void GoLive();
    /// Before GoLive(): `c` will be attached before every other component.
    void AttachFirst(Component& c);
    void RunStarts();
    void RunTicks();
    void EndOfFrame();
    /// Detaches every component and frees every object.
    void Unload();

    /// Marks `obj` and its subtree for destruction at the end of the frame.
    /// Until then it stays attached, subscribed and ticking.
    void Destroy(GameObject& obj);

    /// Copies `tmpl`'s subtree under `parent` (nullptr: a new root), keeping
    /// the template's local pose relative to the new parent. In a live scene
    /// the copy's components are attached at once, in hierarchy order; they
    /// tick from the next frame.
    GameObject& Instantiate(const GameObject& tmpl, Transform* parent);

    /// The first object in hierarchy order with this name, or nullptr.
    GameObject* Find(const std::string& name, bool activeOnly = true) const;

    /// Components in attach order (nullptr where one was detached this frame).
    const std::vector<Component*>& attachedComponents() const { return _attached; }

    // Used by GameObject.
    void OnComponentAdded(Component& c);
    void AdoptRoot(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& obj);

private:
    void Attach(Component& c);
    void Detach(Component& c);
    void DetachTree(GameObject& obj);
    void FreeObject(GameObject& obj);

    std::string _name;
    bool _live = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<Component*> _buildOrder;    // added before GoLive
    std::vector<Component*> _attached;      // attach order; nulls compacted at end of frame
    std::vector<Component*> _ticking;       // started components that override OnTick, attach order
    std::vector<Component*> _pendingStart;  // attached, not yet started
    std::vector<Component*> _startBatch;    // reused buffer for RunStarts
    std::vector<GameObject*> _destroyQueue;
    std::vector<GameObject*> _destroyBatch;
    bool _hasDetached = false;
};

/// Destroys an object of a live scene at the end of the frame (or a template
/// tree at once). Accepts nullptr.
void Destroy(GameObject* obj);

}  // namespace pd
