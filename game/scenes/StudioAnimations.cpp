#include "game/scenes/StudioAnimations.h"

#include <string>

#include "engine/anim/CurveClip.h"

namespace pd {

namespace {
constexpr float kGathered = 0.18f;  // x scale of a curtain half when open

std::shared_ptr<CurveClip> CurtainClip(const char* name, float from, float to, float seconds) {
    auto clip = std::make_shared<CurveClip>(name, seconds);
    for (const char* half : {"Left", "Right"})
        clip->AddCurves(half, AnimatedProperty::LocalScale, AnimationCurve::EaseInOut(0, from, seconds, to),
                        AnimationCurve::Constant(1), AnimationCurve::Constant(1));
    return clip;
}
}  // namespace

std::shared_ptr<const AnimatorController> CurtainController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Closed", CurtainClip("Closed", 1, 1, 0.01f));
    c->AddState("Open", CurtainClip("Open", kGathered, kGathered, 0.01f));
    c->AddState("Opening", CurtainClip("Opening", 1, kGathered, 0.8f));
    c->AddState("Closing", CurtainClip("Closing", kGathered, 1, 0.5f));
    // Each state answers a trigger from where the halves are, so the
    // curtain never shows what lies behind it on the way: a closed curtain
    // told to close stays closed (the trigger is used up, never left pending
    // for a later state), and a curtain in motion told to go the other way
    // blends from its pose straight to the other end.
    const AnimatorCondition close = AnimatorCondition::Trigger("Close"), open = AnimatorCondition::Trigger("Open");
    c->AddTransition("Closed", "Closed", {close});
    c->AddTransition("Closed", "Opening", {open});
    c->AddTransition("Open", "Open", {open});
    c->AddTransition("Open", "Closing", {close});
    c->AddTransition("Opening", "Closed", {close}, {.blendDuration = 0.4f});
    c->AddTransition("Opening", "Open", {open}, {.blendDuration = 0.4f});
    c->AddTransition("Closing", "Open", {open}, {.blendDuration = 0.5f});
    c->AddTransition("Closing", "Closed", {close}, {.blendDuration = 0.3f});
    c->AddTransition("Opening", "Open", {}, {.hasExitTime = true});
    c->AddTransition("Closing", "Closed", {}, {.hasExitTime = true});
    return c;
}

std::shared_ptr<const AnimatorController> TubesController(int tubeCount) {
    auto restart = std::make_shared<CurveClip>("Restart", 0.4f);
    auto squeeze = std::make_shared<CurveClip>("Squeeze", 0.6f);
    auto idle = std::make_shared<CurveClip>("Idle", 0.01f);
    for (int i = 0; i < tubeCount; ++i) {
        const std::string path = "PaintTube" + std::to_string(i);
        // Each tube pops up a little after the previous one.
        const float start = 0.04f * static_cast<float>(i);
        restart->AddCurves(
            path, AnimatedProperty::LocalScale,
            AnimationCurve({{0, 0, 0, 0}, {start, 0, 0, 0}, {start + 0.2f, 1.1f, 0, 0}, {0.4f, 1, 0, 0}}),
            AnimationCurve({{0, 0, 0, 0}, {start, 0, 0, 0}, {start + 0.2f, 1.1f, 0, 0}, {0.4f, 1, 0, 0}}),
            AnimationCurve({{0, 0, 0, 0}, {start, 0, 0, 0}, {start + 0.2f, 1.1f, 0, 0}, {0.4f, 1, 0, 0}}));
        squeeze->AddCurves(path, AnimatedProperty::LocalScale,
                           AnimationCurve({{0, 1, 0, 0}, {0.2f, 1.15f, 0, 0}, {0.6f, 1, 0, 0}}),
                           AnimationCurve({{0, 1, 0, 0}, {0.2f, 0.8f, 0, 0}, {0.6f, 1, 0, 0}}),
                           AnimationCurve({{0, 1, 0, 0}, {0.2f, 1.15f, 0, 0}, {0.6f, 1, 0, 0}}));
        idle->AddCurves(path, AnimatedProperty::LocalScale, AnimationCurve::Constant(1), AnimationCurve::Constant(1),
                        AnimationCurve::Constant(1));
    }
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState("Restart", restart);
    c->AddState("Squeeze", squeeze);
    c->AddAnyStateTransition("Restart", {AnimatorCondition::Trigger("Restart")});
    c->AddAnyStateTransition("Squeeze", {AnimatorCondition::Trigger("Squeeze")});
    c->AddTransition("Restart", "Idle", {}, {.hasExitTime = true});
    c->AddTransition("Squeeze", "Idle", {}, {.hasExitTime = true});
    return c;
}

}  // namespace pd
