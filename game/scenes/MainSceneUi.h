#pragma once
// The interface of the scene "Main": one window per phase of a stage (main
// menu, gameplay, reveal, judging, stage finished), the settings and quit
// pop-ups, and a developer corner.
//
// BuildMainUi makes the objects with their images, labels, buttons and
// windows; anchors, sizes and positions all come from the layout file.
// WireMainUi sets up the UI's components once the attach-order list has
// added them and the layout is applied.

#include "engine/scene/Scene.h"
#include "game/scenes/MainSceneObjects.h"

namespace pd {

void BuildMainUi(Scene& scene, MainSceneObjects& o);

/// The quit window's blocking pop-ups, the keys the key controller handles,
/// every button's corners and label sized to the button, and the pictures
/// of the settings switches.
void WireMainUi(const MainSceneObjects& o);

}  // namespace pd
