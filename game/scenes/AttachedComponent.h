#pragma once
// The component of type T that the attach-order list put on a scene object,
// for the builders that wire objects to one another once every component is
// attached. A missing one is a fault of the builders, caught by an assert.

#include <cassert>

#include "engine/scene/GameObject.h"

namespace pd {

template <class T>
T& AttachedComponent(GameObject* o) {
    T* c = o ? o->GetComponent<T>() : nullptr;
    assert(c && "a component the attach-order list adds is missing");
    return *c;
}

}  // namespace pd
