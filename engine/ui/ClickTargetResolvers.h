#pragma once
// The UI and 3D halves of ClickTargets (engine/input), which the event system
// installs while it exists.
//
// UI: the first object (hierarchy order) named NAME that has a RectTransform,
// is active in the hierarchy, lies on an enabled root Canvas, has a non-empty
// rect whose centre is on screen, and is visible (effective alpha above 0) or
// at least present (alpha 0 but in groups that block input and are
// interactable, as a window hidden by "HUD_Hidden" is). Position: the centre
// of its world rect.
// 3D: the first object named NAME with a collider on it or below it that is
// active in the hierarchy, has an enabled collider on an active object of
// its branch, and whose collider object's world position projects through
// Camera::main() in front of the near plane and onto the screen. Position:
// that projection.
// Objects of that name that fail add a reason each ("Path: inactive").

#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace pd {

class ClickTargetResolvers {
public:
    static std::optional<Vec2> FindUiElement(const std::string& name, std::string* whyNot);
    static std::optional<Vec2> FindWorldObject(const std::string& name, std::string* whyNot);

    /// Installs both lookups into ClickTargets; Uninstall() removes them.
    static void Install();
    static void Uninstall();
};

}  // namespace pd
