#pragma once
// Plays an AnimatorController on its object: keeps the parameter values and
// the current state, fires transitions and poses the transforms the states'
// clips name (paths relative to this object).
//
// Each tick, in this order (delta time × speed × the state's speed):
//   1. the current state's time (and a running blend) advances, except in
//      the first tick after the state was entered from outside a tick (the
//      default state, Play()): that tick samples it at time 0;
//   2. the current state's clip poses its targets (cross-faded from the
//      pose at the last transition while a blend runs);
//   3. at most one transition fires: any-state transitions first, then the
//      current state's, each list in the order it was added; the first whose
//      conditions all hold (and whose exit time has come) wins. Its triggers
//      are reset, the new state starts at time 0 and is sampled at once.
// So a parameter set before this animator's tick in a frame (components
// attached earlier, before-first-tick calls, input dispatch, channels raised
// from those) takes effect in this frame; one set later in the frame (ticks
// of components attached later, delayed calls, routines) in the next frame.
//
// Triggers: SetTrigger sets a flag that stays set until a transition that
// tests it fires (which resets it) or ResetTrigger clears it. A trigger set
// while no transition can use it stays pending and fires the first matching
// transition later, possibly much later; reset it when that is not wanted.
//
// Holding: when a tick would sample the same state at the same clip time as
// the last tick (a clip held at its end, a speed of 0), no blend runs, no
// object or component came or went, the targets were not moved since, and
// the clip says a repeat changes nothing (AnimationClip::
// SampleIsRepeatable), the sample is skipped: the poses are already those
// it would write.
//
// Transitions: a search that finds nothing is not repeated while the state
// and the parameter values stay the same and no exit time that a
// transition was waiting for has come.
//
// Clip targets are resolved by path (direct children, one name at a time)
// in the first tick, and again in the tick after SetController() or
// Rebind(); a missing target logs a warning then and is skipped. Other
// ticks allocate nothing. Disabled or inactive, the animator holds its
// state and time.
//
// Copies made from a template share the controller and copy the parameter
// values; each copy binds its own transforms.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace pd {

class Animator : public Component {
    PD_COMPONENT(Animator)
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }
    Animator(const Animator& o);

    /// Multiplies delta time. 0 freezes the animation (transitions without
    /// exit time still fire).
    float speed = 1;

    /// Replaces the controller: parameters take their defaults, the default
    /// state is entered (sampled on the next tick), targets are bound anew.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }

    // Parameters. An unknown name, or one of another type, logs a warning
    // naming this object and changes nothing; getters then return 0/false.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    /// Whether the trigger is set and still waiting for a transition.
    bool IsTriggerSet(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    /// The current state's name; empty without a controller or states.
    const std::string& currentStateName() const;
    bool IsInState(const std::string& name) const;
    /// Seconds spent in the current state (scaled by speed).
    float stateTime() const { return _stateTime; }
    /// stateTime over the clip's length: 0 at entry, 1 at the end of the
    /// clip, past 1 after it (a looping clip counts its loops in the integer
    /// part). A state without a clip, or with a clip of length 0, is at 1.
    float normalizedTime() const;
    bool isBlending() const { return _blendDuration > 0; }

    /// Enters `state` now, at time 0 and without a blend (sampled on the next
    /// tick); an unknown name logs a warning and changes nothing.
    void Play(const std::string& state);
    /// Resolves the clips' target paths again in the next tick, for when the
    /// subtree changed.
    void Rebind();

    /// One tick's work for `deltaTime` seconds; the animator's own tick calls
    /// it with the frame's delta time.
    void Update(float deltaTime);

protected:
    void OnTick() override;

private:
    struct Value {
        int i = 0;
        float f = 0;
        bool b = false;
    };
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    int Parameter(const std::string& name, AnimatorParameterType type, const char* caller) const;
    Value ValueAt(int parameter) const;
    Value& ValueRef(int parameter);
    void ResetParameters();
    void AddMissingParameters();
    void Bind();
    void Enter(int state, float blendDuration);
    void Sample();
    /// The transition that fires now, or -1. Lowers `until` to the exit
    /// time of every transition that waits for nothing else.
    int FindTransition(float& until) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    /// Fills _targets with the state's resolved targets (nullptr where
    /// missing or gone).
    void GatherTargets(int state);
    /// Whether sampling `clip` at `time` now would repeat the last sample exactly.
    bool RepeatsLastSample(const AnimationClip& clip, float time) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Value> _values;
    int _state = -1;
    float _stateTime = 0;
    bool _awaitingFirstSample = true;  // entered from outside a tick, not sampled yet
    float _blendElapsed = 0;
    float _blendDuration = 0;  // > 0 while a blend runs

    bool _bound = false;
    std::vector<Handle<Transform>> _bindings;  // every state's targets, state after state
    std::vector<int> _bindingStart;            // per state: first index into _bindings
    std::vector<Transform*> _targets;          // scratch: the current state's targets
    std::vector<Pose> _blendFrom;              // per current target: pose at the transition

    // The last sample, kept so that an identical repeat (same state, clip
    // and time, no blend, the same objects, the targets untouched since;
    // see AnimationClip::SampleIsRepeatable) can be skipped.
    struct LastSample {
        bool valid = false;
        int state = -1;
        const AnimationClip* clip = nullptr;
        float time = 0;
        uint64_t structureVersion = 0;
    };
    LastSample _last;

    // The last search that found no transition: none can fire while the
    // state and every parameter value stay the same and normalizedTime()
    // stays below `until`.
    struct QuietSearch {
        bool valid = false;
        int state = -1;
        size_t transitionCount = 0;
        float until = 0;
    };
    QuietSearch _quiet;
    std::vector<uint64_t> _lastPoseVersions;  // per current target, after the last sample
};

}  // namespace pd
