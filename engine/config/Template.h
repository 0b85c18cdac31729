#pragma once
// A reference to a template (an object tree outside the running scene,
// registered by name) whose root carries a component of type T.

#include <string>

#include "engine/scene/GameObject.h"

namespace pd {

template <class T>
struct Template {
    const GameObject* object = nullptr;
    std::string templateName;

    explicit operator bool() const { return object != nullptr; }
    /// The T on the template's root (never attached; for reading authored values).
    const T* component() const { return object ? object->GetComponent<T>() : nullptr; }
    /// Traced and shown by name.
    const std::string& name() const { return templateName; }
};

}  // namespace pd
