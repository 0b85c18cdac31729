#pragma once
// The game scene "Main": the one place where the scene's objects are made
// and their attach order is decided.

#include <string>

#include "engine/scene/Scene.h"

namespace pd {

class AssetDatabase;

/// Builds the scene from the loaded content, applies the layout file (a
/// missing file keeps the built-in poses) and runs the binding sequence
/// (installers, injection). Returns false after logging set-up errors.
bool BuildMainScene(Scene& scene, AssetDatabase& assets, const std::string& layoutFile);

}  // namespace pd
