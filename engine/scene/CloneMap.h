#pragma once
// Maps objects of a template subtree to their copies during Instantiate, so
// copied components can redirect their references into the copy.

#include <memory>
#include <type_traits>
#include <unordered_map>

#include "engine/scene/GameObject.h"

namespace pd {

class CloneMap {
public:
    void Add(const GameObject& from, GameObject& to) { _map[&from] = &to; }

    GameObject* Map(const GameObject* o) const {
        auto it = _map.find(o);
        return it == _map.end() ? const_cast<GameObject*>(o) : it->second;
    }
    Transform* Map(const Transform* t) const { return t ? &Map(&t->gameObject())->transform() : nullptr; }
    /// A component of the template maps to the component at the same index
    /// on the copy of its object; anything outside the subtree is unchanged.
    template <class T>
    requires std::is_base_of_v<Component, T> T* Map(T* c) const {
        if (!c) return nullptr;
        const GameObject& from = c->gameObject();
        auto it = _map.find(&from);
        if (it == _map.end()) return c;
        const auto& src = from.components();
        for (size_t i = 0; i < src.size(); ++i)
            if (src[i].get() == c) return dynamic_cast<T*>(it->second->components()[i].get());
        return c;
    }
    template <class T>
    void Remap(T*& p) const {
        p = const_cast<T*>(Map(p));
    }

private:
    std::unordered_map<const GameObject*, GameObject*> _map;
};

/// A deep copy of `src` and its subtree: names, active flags, local poses
/// and component copies (not attached, no scene). References are remapped.
std::unique_ptr<GameObject> CloneTree(const GameObject& src, CloneMap& map);

}  // namespace pd
