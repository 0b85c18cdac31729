#pragma once
// One tick of the glides that carry the canvases through the reveal, the
// judging and the winner's pose: the value approaches its target by the
// parameter t = delta time × speed, clamped to [0, 1] (positions and scales
// by a + (b − a)·t, rotations along the shorter arc, normalised). The
// remaining difference shrinks by 1 − t a tick, so the approach depends on
// the frame rate; a t of 1 or more lands exactly on the target.

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneFwd.h"

namespace pd::CanvasGlide {

Vec3 Approach(Vec3 from, Vec3 to, float t);
Quat Approach(const Quat& from, const Quat& to, float t);

/// World position of `canvas` toward `target`.
void MoveTowards(Transform& canvas, Vec3 target, float t);
/// World rotation of `canvas` toward the orientation of the Euler angles
/// `targetEuler` (degrees: z, then x, then y about the world axes).
void TurnTowards(Transform& canvas, Vec3 targetEuler, float t);
/// Local scale of `canvas` toward `target`.
void ScaleTowards(Transform& canvas, Vec3 target, float t);

}  // namespace pd::CanvasGlide
