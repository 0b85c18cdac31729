#pragma once
// Where to tap to hit a named object: the script command `click NAME` taps
// "the screen centre of the first active UI element or 3D object named NAME".
//
// This module knows neither the UI toolkit nor cameras and colliders, so the
// two lookups are hooks that the UI module installs (engine/ui's EventSystem
// does so while it exists). Find() asks the UI lookup first, then the 3D one;
// the first that finds a tappable object wins.

#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace pd {

class ClickTargets {
public:
    /// A lookup: the tap position (pixels from the bottom-left corner) of the
    /// first tappable object named `name`, or nullopt. When objects of that
    /// name exist but none is tappable, it appends a short reason per object
    /// to `*whyNot` (never null when called through Find) and returns nullopt.
    using Resolver = std::optional<Vec2> (*)(const std::string& name, std::string* whyNot);
    enum class Kind { Ui, World };

    /// The tap position for `name`, or nullopt with `*whyNot` (when given)
    /// saying why: the reasons of the lookups, "nothing is named NAME", or
    /// that no lookup is installed.
    static std::optional<Vec2> Find(const std::string& name, std::string* whyNot = nullptr);

    /// Installs (or with nullptr removes) one lookup.
    static void SetResolver(Kind kind, Resolver resolver);
    static Resolver resolver(Kind kind) { return kind == Kind::Ui ? _ui : _world; }

private:
    static inline Resolver _ui = nullptr;
    static inline Resolver _world = nullptr;
};

}  // namespace pd
