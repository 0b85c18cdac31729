#pragma once
// The attach order of the scene "Main" (MainSceneAttachOrder.cpp).

#include "engine/scene/Scene.h"
#include "game/scenes/MainSceneObjects.h"

namespace pd {

/// Adds the scene's components to the objects the builders made, in the
/// order they attach (and make the tool from its template in its place).
void AttachMainSceneComponents(Scene& scene, MainSceneObjects& o);

}  // namespace pd
