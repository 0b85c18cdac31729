#pragma once
// The stage HUD and the language choice of the scene "Main": the current
// stage's number in the main menu and, with the next one and the progress
// bar between them, in the gameplay screen; the tutorial hint; the result
// text and the confetti of the stage-finished screen; the language row of
// the settings pop-up; and the language controller every label asks.
//
// BuildMainHud adds these objects to the windows BuildMainUi made (their
// poses and font sizes come from the layout file); WireMainHud sets up
// their components once the attach-order list has added them.

#include "engine/scene/Scene.h"
#include "game/scenes/MainSceneObjects.h"

namespace pd {

class StageHudConfig;

void BuildMainHud(Scene& scene, MainSceneObjects& o);

/// Translation codes, the bar's widths from its track, the tutorial stage
/// and confetti timing from `config` (the widgets' defaults when none), the
/// confetti's look, and every translated label's code.
void WireMainHud(const MainSceneObjects& o, const StageHudConfig* config);

}  // namespace pd
