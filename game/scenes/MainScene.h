#pragma once
// The game scene "Main". Its objects are made by the world and UI builders
// (MainSceneWorld.h, MainSceneUi.h) and its attach order is decided in one
// list (MainSceneAttachOrder.cpp); this puts them together.

#include <string>

#include "engine/scene/Scene.h"

namespace pd {

class AssetDatabase;

/// Builds the scene from the loaded content, applies the layout file (where
/// every pose of the scene lives; a missing file is an error) and runs the
/// binding sequence (installers, injection). Returns false after logging
/// set-up errors.
bool BuildMainScene(Scene& scene, AssetDatabase& assets, const std::string& layoutFile);

}  // namespace pd
