#pragma once
// Animator controllers of the contestants and the judges, built in code
// from keyed curves. Their clips move the figures' rig parts only (paths
// below the animator's object), never the object itself, which spawn points
// and seats place.

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace pd {

/// A contestant (parts "Rig", "Rig/Head", "Rig/ArmL", "Rig/ArmR"): "Idle"
/// bobs and swings the arms; the trigger "HoldPicture" raises both arms over
/// the head (with a little hop) and holds them there, bouncing gently.
std::shared_ptr<const AnimatorController> CharacterAnimator();

/// A judge (the same parts): the trigger "Sit" with the int "SitIndex"
/// (0 … 3) settles it into one of four seated poses (upright with the hands
/// on the table; leaning in, arms folded; leaning back, arms down; head
/// tilted, one hand on the table), then breathes there; the trigger
/// "Score" raises both arms
/// beside the head as if holding the card up, with a nod, from the same
/// lean, and holds them there.
std::shared_ptr<const AnimatorController> JudgeAnimator();

}  // namespace pd
