#pragma once
// Base of everything that lives on a GameObject.
//
// Lifecycle, driven by the Scene, always in attach order:
//   OnAttach()  when the component is attached to a live scene: at once when
//               added to (or instantiated into) a live scene, also inside a
//               raise or a tick; for a scene being built, when it goes live.
//               Cache what you need and subscribe here, through
//               subscriptions().
//   OnStart()   once, at the start of the first frame after the attach,
//               before that frame's ticks.
//   OnTick()    every frame while the object is active in the hierarchy and
//               the component is enabled. A component attached during a
//               frame ticks from the next frame on.
//   OnDetach()  at the end of the frame its object was destroyed in, or when
//               the scene is unloaded. Right after it returns, the scene
//               clears subscriptions(): every pair added there goes, once.
//               Undo here only what is not a subscription.
//   OnEnabledChanged()  right after SetEnabled() changed the flag.
// Every default does nothing.
//
// Components are copied when a template is instantiated: each concrete
// class declares PD_COMPONENT(Class) to supply Clone() and its type name,
// and overrides RemapReferences() if it points at objects of its own
// template, so the copy points at the copies.

#include <memory>
#include <type_traits>

#include "engine/core/Subscriptions.h"
#include "engine/scene/SceneFwd.h"

namespace pd {

class Component {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    /// A disabled component does not tick. Other components may still call it.
    bool enabled() const { return _enabled; }
    /// Calls OnEnabledChanged() when the flag actually changes.
    void SetEnabled(bool e);
    bool IsAttached() const { return _attached; }

    virtual const char* TypeName() const = 0;
    virtual std::unique_ptr<Component> Clone() const = 0;
    /// Whether the class, or a base class between it and Component, overrides
    /// OnTick(). The scene calls OnTick() only on those, so components without
    /// a tick cost the frame nothing. PD_COMPONENT answers at compile time; a
    /// class written without it counts as ticking.
    virtual bool OverridesOnTick() const { return true; }
    /// Called on a fresh copy, before it is attached: redirect pointers into
    /// the template's subtree to the corresponding copies.
    virtual void RemapReferences(const CloneMap&) {}

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren() const;

protected:
    Component() = default;
    Component(const Component& o) : _enabled(o._enabled) {}
    Component& operator=(const Component&) = delete;

    /// The channel subscriptions this component holds; cleared by the scene
    /// right after OnDetach() (and by the destructor). A copy starts empty.
    Subscriptions& subscriptions() { return _subscriptions; }

    virtual void OnAttach() {}
    virtual void OnStart() {}
    virtual void OnTick() {}
    virtual void OnDetach() {}
    /// After SetEnabled() changed the flag (attached or not).
    virtual void OnEnabledChanged() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* _gameObject = nullptr;
    Subscriptions _subscriptions;
    bool _enabled = true;
    bool _tickable = true;  // enabled and the object active in the hierarchy (cached for the tick loop)
    bool _attached = false;
    bool _started = false;
};

}  // namespace pd

/// Declares Clone() and TypeName() for a concrete component class.
#define PD_COMPONENT(Class)                                                                            \
public:                                                                                                \
    const char* TypeName() const override { return #Class; }                                           \
    std::unique_ptr<::pd::Component> Clone() const override { return std::make_unique<Class>(*this); } \
    bool OverridesOnTick() const override {                                                            \
        return !std::is_same_v<decltype(&Class::OnTick), void (::pd::Component::*)()>;                 \
    }                                                                                                  \
                                                                                                       \
private:
