/*
 * Builds two animator controllers from looping and one-shot clips whose curves address the rig
 * parts by path. Each call makes a new controller with new clips and hands it out as const. A
 * trigger starts a one-shot motion; for the contestant's raise and the judge's sitting down, the
 * end of that motion leads into a loop that keeps the pose. Clips that follow one another are
 * written to start at or near the pose where the last one stopped, and the transitions' blends
 * cover the difference.
 */
#include "game/scenes/ContestAnimations.h"

#include <string>

#include "engine/anim/CurveClip.h"
#include "engine/math/Vector.h"

namespace pd {

namespace {

using Curve = AnimationCurve;

/// Keys (time, value) with flat tangents: eased from key to key.
Curve Keys(std::initializer_list<std::pair<float, float>> keys) {
    std::vector<Keyframe> k;
    for (const auto& [t, v] : keys) k.push_back({t, v, 0, 0});
    return Curve(std::move(k));
}

/// A pose held for the whole clip, or reached from `from` over `seconds`.
void Rotate(CurveClip& clip, const char* path, Vec3 to) {
    clip.AddCurves(path, AnimatedProperty::LocalEulerAngles, Curve::Constant(to.x), Curve::Constant(to.y),
                   Curve::Constant(to.z));
}
// Each angle is eased on its own as a plain number, so both ends must be written on the same turn.
// An arm going from -4 to -164 sweeps 160 degrees; with 196, the same final direction, it would
// sweep 200 degrees the other way round.
void RotateFrom(CurveClip& clip, const char* path, Vec3 from, Vec3 to, float seconds) {
    clip.AddCurves(path, AnimatedProperty::LocalEulerAngles, Curve::EaseInOut(0, from.x, seconds, to.x),
                   Curve::EaseInOut(0, from.y, seconds, to.y), Curve::EaseInOut(0, from.z, seconds, to.z));
}

// ---- contestants ------------------------------------------------------------

constexpr Vec3 kArmLeftDown{-4, 0, 9}, kArmRightDown{-4, 0, -9};
// Left and right differ only in the sign of z, which keeps the two arms mirrored; change them in
// pairs.
constexpr Vec3 kArmLeftUp{-164, 0, 7}, kArmRightUp{-164, 0, -7};

// The first and last keys of every moving curve are equal, so the loop closes without a jump. The
// arms swing in opposite phase: at 0 s the left has x = -4 and the right 4, and at 1.2 s they have
// changed places.
std::shared_ptr<CurveClip> CharacterIdle() {
    constexpr float L = 2.4f;
    auto clip = std::make_shared<CurveClip>("Idle", L, true);
    clip->AddCurves("Rig", AnimatedProperty::LocalPosition, Curve::Constant(0),
                    Keys({{0, 0}, {L * 0.5f, 0.012f}, {L, 0}}), Curve::Constant(0));
    clip->AddCurves("Rig/ArmL", AnimatedProperty::LocalEulerAngles,
                    Keys({{0, kArmLeftDown.x}, {L * 0.5f, kArmLeftDown.x + 8}, {L, kArmLeftDown.x}}),
                    Curve::Constant(0),
                    Keys({{0, kArmLeftDown.z}, {L * 0.5f, kArmLeftDown.z + 4}, {L, kArmLeftDown.z}}));
    clip->AddCurves("Rig/ArmR", AnimatedProperty::LocalEulerAngles,
                    Keys({{0, kArmRightDown.x + 8}, {L * 0.5f, kArmRightDown.x}, {L, kArmRightDown.x + 8}}),
                    Curve::Constant(0),
                    Keys({{0, kArmRightDown.z}, {L * 0.5f, kArmRightDown.z - 4}, {L, kArmRightDown.z}}));
    clip->AddCurves("Rig/Head", AnimatedProperty::LocalEulerAngles, Curve::Constant(0), Curve::Constant(0),
                    Keys({{0, -3}, {L * 0.5f, 3}, {L, -3}}));
    return clip;
}

// The hop peaks at 0.25 s and the arms arrive at 0.4 s, which leaves 0.2 s of the clip with the
// arms already up. The head is tilted from the first frame, so only the transition's blend eases
// it there.
std::shared_ptr<CurveClip> CharacterRaise() {
    constexpr float L = 0.6f;
    auto clip = std::make_shared<CurveClip>("HoldPicture", L);
    clip->AddCurves("Rig", AnimatedProperty::LocalPosition, Curve::Constant(0), Keys({{0, 0}, {0.25f, 0.07f}, {L, 0}}),
                    Curve::Constant(0));
    RotateFrom(*clip, "Rig/ArmL", kArmLeftDown, kArmLeftUp, 0.4f);
    RotateFrom(*clip, "Rig/ArmR", kArmRightDown, kArmRightUp, 0.4f);
    Rotate(*clip, "Rig/Head", {-8, 0, 0});
    return clip;
}

// The arm angles and the head's x of -8 repeat the end of CharacterRaise; changing them in one
// clip alone would make the figure shift at the handover.
std::shared_ptr<CurveClip> CharacterHolding() {
    constexpr float L = 0.9f;
    auto clip = std::make_shared<CurveClip>("Holding", L, true);
    clip->AddCurves("Rig", AnimatedProperty::LocalPosition, Curve::Constant(0),
                    Keys({{0, 0}, {L * 0.5f, 0.025f}, {L, 0}}), Curve::Constant(0));
    Rotate(*clip, "Rig/ArmL", kArmLeftUp);
    Rotate(*clip, "Rig/ArmR", kArmRightUp);
    clip->AddCurves("Rig/Head", AnimatedProperty::LocalEulerAngles, Curve::Constant(-8), Curve::Constant(0),
                    Keys({{0, -5}, {L * 0.5f, 5}, {L, -5}}));
    return clip;
}

// ---- judges ------------------------------------------------------------------

/// One seated pose: the lean of the whole figure, the head and the arms.
struct SitPose {
    Vec3 rig, head, armLeft, armRight;
};
// The row number is the k in the judge's state names and the value of SitIndex. JudgeAnimator's
// loops count to the same 4, so another pose needs both changed.
constexpr SitPose kSitPoses[4] = {
    {{0, 0, 0}, {4, 0, 0}, {-62, 0, 10}, {-62, 0, -10}},    // upright, hands on the table
    {{7, 0, 0}, {-6, 0, 0}, {-80, 0, -30}, {-76, 0, 30}},   // leaning in, arms folded
    {{-7, 0, 0}, {-4, 8, 0}, {-12, 0, 14}, {-12, 0, -14}},  // leaning back, arms down
    {{0, 0, 5}, {0, 0, 12}, {-62, 0, -12}, {-20, 0, -14}},  // head tilted, one hand on the table
};
// Both hands up beside the head, at the raised card's lower corners.
constexpr Vec3 kCardUpLeft{-160, 0, 6}, kCardUpRight{-160, 0, -6};
constexpr float kSettle = 0.35f;

// Only the height is keyed over time: 0.05 at the start, -0.008 at 0.21 s, 0 at 0.35 s. The angles
// are constant, so the turn into the pose comes from the blend of the transition into this state.
std::shared_ptr<CurveClip> JudgeSit(int k) {
    const SitPose& p = kSitPoses[k];
    auto clip = std::make_shared<CurveClip>("Sit" + std::to_string(k), kSettle);
    // Drops into the seat with a little bounce.
    clip->AddCurves("Rig", AnimatedProperty::LocalPosition, Curve::Constant(0),
                    Keys({{0, 0.05f}, {kSettle * 0.6f, -0.008f}, {kSettle, 0}}), Curve::Constant(0));
    Rotate(*clip, "Rig", p.rig);
    Rotate(*clip, "Rig/Head", p.head);
    Rotate(*clip, "Rig/ArmL", p.armLeft);
    Rotate(*clip, "Rig/ArmR", p.armRight);
    return clip;
}

/// Seated and waiting: breathing, the head swaying a little.
std::shared_ptr<CurveClip> JudgeSeated(int k) {
    const SitPose& p = kSitPoses[k];
    const float L = 2.6f + 0.3f * static_cast<float>(k);  // judges in different poses breathe out of step
    auto clip = std::make_shared<CurveClip>("Seated" + std::to_string(k), L, true);
    clip->AddCurves("Rig", AnimatedProperty::LocalPosition, Curve::Constant(0),
                    Keys({{0, 0}, {L * 0.5f, 0.006f}, {L, 0}}), Curve::Constant(0));
    Rotate(*clip, "Rig", p.rig);
    // The sway is centred on the pose's own tilt: pose 3, with z = 12, moves between 10 and 14.
    clip->AddCurves("Rig/Head", AnimatedProperty::LocalEulerAngles, Curve::Constant(p.head.x),
                    Curve::Constant(p.head.y), Keys({{0, p.head.z - 2}, {L * 0.5f, p.head.z + 2}, {L, p.head.z - 2}}));
    Rotate(*clip, "Rig/ArmL", p.armLeft);
    Rotate(*clip, "Rig/ArmR", p.armRight);
    return clip;
}

// One clip per pose, because the arms and the lean must start from where that judge sits; the arms
// end at the same card position for all four.
std::shared_ptr<CurveClip> JudgeScore(int k) {
    const SitPose& p = kSitPoses[k];
    constexpr float L = 0.6f;
    auto clip = std::make_shared<CurveClip>("Score" + std::to_string(k), L);
    clip->AddCurves("Rig", AnimatedProperty::LocalPosition, Curve::Constant(0), Keys({{0, 0}, {0.2f, 0.03f}, {L, 0}}),
                    Curve::Constant(0));
    // Keeps 40 percent of the lean, so pose 1 goes from 7 to 2.8 degrees and the figures still
    // differ a little while scoring.
    RotateFrom(*clip, "Rig", p.rig, p.rig * 0.4f, 0.3f);
    // The nod dips to 14 at 0.25 s and ends at -4, looking slightly up. The sideways tilt is
    // halved from the first frame, and the blend softens that step.
    clip->AddCurves("Rig/Head", AnimatedProperty::LocalEulerAngles, Keys({{0, p.head.x}, {0.25f, 14}, {L, -4}}),
                    Curve::Constant(p.head.y), Curve::Constant(p.head.z * 0.5f));
    RotateFrom(*clip, "Rig/ArmL", p.armLeft, kCardUpLeft, 0.45f);
    RotateFrom(*clip, "Rig/ArmR", p.armRight, kCardUpRight, 0.45f);
    return clip;
}

}  // namespace

std::shared_ptr<const AnimatorController> CharacterAnimator() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", CharacterIdle());
    c->AddState("HoldPicture", CharacterRaise());
    c->AddState("Holding", CharacterHolding());
    c->AddAnyStateTransition("HoldPicture", {AnimatorCondition::Trigger("HoldPicture")}, {.blendDuration = 0.12f});
    // With no conditions, the exit time alone moves the figure on when the raise has played. No
    // transition leads back to Idle, so the arms stay up.
    c->AddTransition("HoldPicture", "Holding", {}, {.hasExitTime = true, .blendDuration = 0.1f});
    return c;
}

std::shared_ptr<const AnimatorController> JudgeAnimator() {
    auto c = std::make_shared<AnimatorController>();
    // Uses pose 0 under a name of its own; no transition leads into this state.
    c->AddState("Waiting", JudgeSit(0));
    for (int k = 0; k < 4; ++k) {
        c->AddState("Sit" + std::to_string(k), JudgeSit(k));
        c->AddState("Seated" + std::to_string(k), JudgeSeated(k));
        c->AddState("Score" + std::to_string(k), JudgeScore(k));
    }
    c->AddTrigger("Sit");
    c->AddInteger("SitIndex");
    c->AddTrigger("Score");
    // Both triggers are paired with SitIndex, so it must hold the judge's pose before Sit is fired
    // and keep it until Score. With 2, Sit leads to Sit2 and then Seated2, and Score to Score2;
    // with a value outside 0 to 3 no transition matches. Score states have no transition of their
    // own onward, which keeps the card up.
    for (int k = 0; k < 4; ++k) {
        c->AddAnyStateTransition("Sit" + std::to_string(k),
                                 {AnimatorCondition::Trigger("Sit"), AnimatorCondition::IntEquals("SitIndex", k)},
                                 {.blendDuration = 0.15f});
        c->AddAnyStateTransition("Score" + std::to_string(k),
                                 {AnimatorCondition::Trigger("Score"), AnimatorCondition::IntEquals("SitIndex", k)},
                                 {.blendDuration = 0.1f});
        c->AddTransition("Sit" + std::to_string(k), "Seated" + std::to_string(k), {},
                         {.hasExitTime = true, .blendDuration = 0.2f});
    }
    return c;
}

}  // namespace pd
