#pragma once
// The binding sequence of a scene load: installers run their binding
// steps, then every injectable component of the scene (in hierarchy order)
// gets its fields. Attaching and first ticks follow (the scene going live).

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "packages/di/DiContainer.h"

namespace pd {

/// Runs the installers, then fills every declared field. Returns the
/// set-up errors (a field with no registration names the component, its
/// object and the field); each is also logged.
std::vector<std::string> BindScene(Scene& scene, const std::vector<Installer*>& installers, DiContainer& container);

}  // namespace pd
