#pragma once
// Animator controllers of the studio props, built in code.

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace pd {

/// The curtain: "Close" draws the two halves ("Left", "Right") together,
/// "Open" gathers them at the sides. Starts closed.
std::shared_ptr<const AnimatorController> CurtainController();

/// The tube row: "Restart" pops the tubes ("PaintTube0" … "PaintTube<n-1>")
/// up, "Squeeze" gives each a short squeeze.
std::shared_ptr<const AnimatorController> TubesController(int tubeCount);

}  // namespace pd
