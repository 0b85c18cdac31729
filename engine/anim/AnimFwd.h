#pragma once
// Forward declarations of the anim module, for headers that only pass
// pointers around.

namespace pd {
class AnimationClip;
class CurveClip;
class CallbackClip;
class AnimatorController;
class Animator;
struct AnimatorCondition;
struct AnimatorTransition;
}  // namespace pd
