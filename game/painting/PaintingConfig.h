#pragma once
// Tuning of the painting subsystem: the canvas and paint blob templates,
// the tool's motion, the tip's bend, the blob appear curve, the
// hold-to-paint delay and the paint dab. Values are read at the moment of
// use, never copied, so edits in the config inspector take effect at their
// next use (toolRotation is used once, before the tool's first tick; the
// dab's radius and hardness once, when the scene is built).

#include <memory>
#include <vector>

#include "engine/config/ConfigAsset.h"
#include "engine/config/Template.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "game/contest/PaintColorConfig.h"

namespace pd {

class PaintColorView;
class PaintableCanvasView;

class PaintingConfig : public ConfigAsset {
    PD_CONFIG_ASSET(PaintingConfig)
public:
    /// Part of the asset; no game logic reads it.
    std::vector<PaintColorConfig*> colors;
    /// The player's canvas spawned per stage.
    Template<PaintableCanvasView> paintCanvasTemplate;
    /// One paint blob.
    Template<PaintColorView> paintTemplate;
    /// Part of the asset; no game logic reads it.
    std::shared_ptr<Material> paintableCanvasMaterial;
    /// Base local rotation of the tool, Euler degrees.
    Vec3 toolRotation{-100, 0, -15};
    /// Tool travel in local units per screen height of drag.
    float toolMoveSpeed = 2;
    /// Allowed local x of the tool (min, max).
    Vec2 toolMoveLimitHorizontal{0, 0};
    /// Allowed local y of the tool (min, max).
    Vec2 toolMoveLimitVertical{0, 0};
    /// How far the tool dips towards the canvas at full curve value, local units.
    float toolDistanceChange = 0.3f;
    /// Dip amount as a function of the hold-to-paint progress (0..1).
    AnimationCurve toolDistanceChangeAnimation = AnimationCurve::Linear(0, 0, 1, 1);
    /// Tilt about z (degrees) at the horizontal minimum and maximum.
    Vec2 toolRotationChangeHorizontal{0, 0};
    /// Tilt about x (degrees) at the vertical minimum and maximum.
    Vec2 toolRotationChangeVertical{0, 0};
    /// Degrees of tip rotation per unit of bend.
    float toolTipBendRatio = 20;
    /// Bend gained per screen height of drag, and straightening rate per second.
    float toolTipBendSpeed = 1;
    /// Paint blob scale as a function of seconds since the stage start.
    AnimationCurve paintBlobAppearAnimation = AnimationCurve::EaseInOut(0, 0, 0.5f, 1);
    /// Seconds the pointer must be held before painting switches on; above 0.
    float paintActivateDelay = 0.75f;
    /// Radius of one paint dab in pixels of a 512-pixel-wide canvas texture
    /// (scaled with the texture); above 0, at most 512. The scene gives it to
    /// the paint decal. Default 12, as a fresh decal.
    float paintDecalRadius = 12;
    /// Edge of a paint dab: 0 falls off softly from the centre, 1 is a hard
    /// edge; in [0, 1]. The scene gives it to the paint decal. Default 0.3,
    /// as a fresh decal.
    float paintDecalHardness = 0.3f;
};

}  // namespace pd
