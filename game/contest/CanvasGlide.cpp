#include "game/contest/CanvasGlide.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace pd::CanvasGlide {

// The blends clamp t themselves; at 1 the target is returned as it is, so a
// long frame lands exactly on it rather than within rounding of it.

Vec3 Approach(Vec3 from, Vec3 to, float t) { return t >= 1 ? to : Lerp(from, to, t); }

Quat Approach(const Quat& from, const Quat& to, float t) { return t >= 1 ? to : Lerp(from, to, t); }

void MoveTowards(Transform& canvas, Vec3 target, float t) {
    canvas.SetPosition(Approach(canvas.position(), target, t));
}

void TurnTowards(Transform& canvas, Vec3 targetEuler, float t) {
    canvas.SetRotation(Approach(canvas.rotation(), Quat::Euler(targetEuler), t));
}

void ScaleTowards(Transform& canvas, Vec3 target, float t) {
    canvas.SetLocalScale(Approach(canvas.localScale(), target, t));
}

}  // namespace pd::CanvasGlide
