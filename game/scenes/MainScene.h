#pragma once
// The game scene "Main". Its objects are made by the world and UI builders
// (MainSceneWorld.h, MainSceneUi.h) and its attach order is decided in one
// list (MainSceneAttachOrder.cpp); this puts them together.

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace pd {

class AssetDatabase;

/// The SceneInstallerList asset that names the scene's installers.
inline constexpr const char* kMainSceneInstallerList = "MainSceneInstallers";

/// The installer types the scene's components need, one each (their type
/// names): checked against the installer list at start.
const std::vector<std::string>& MainSceneInstallerTypes();

/// Builds the scene from the loaded content, applies the layout file (where
/// every pose of the scene lives; a missing file is an error) and runs the
/// binding sequence (installers, injection). Returns false after logging
/// set-up errors.
bool BuildMainScene(Scene& scene, AssetDatabase& assets, const std::string& layoutFile);

}  // namespace pd
