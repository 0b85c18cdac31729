#pragma once
// A weak handle to a GameObject or to one of its components. It reads as
// none once its object has been freed (the end of the frame in which the
// object was destroyed, or a scene unload).

#include <memory>

#include "engine/scene/GameObject.h"

namespace pd {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }

    void Reset(T* target) {
        _target = target;
        _alive = target ? ObjectOf(*target).aliveToken() : std::weak_ptr<GameObject*>{};
    }
    T* get() const { return _alive.expired() ? nullptr : _target; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }

private:
    static const GameObject& ObjectOf(const GameObject& g) { return g; }
    static const GameObject& ObjectOf(const Component& c) { return c.gameObject(); }
    static const GameObject& ObjectOf(const Transform& t) { return t.gameObject(); }

    T* _target = nullptr;
    std::weak_ptr<GameObject*> _alive;
};

}  // namespace pd
