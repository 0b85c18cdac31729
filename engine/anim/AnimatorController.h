#pragma once
// The state graph an Animator runs: named states, each with an optional
// clip, the parameters the game sets, and the transitions between states.
// One controller is shared (std::shared_ptr) by every animator that uses it,
// including every copy of a template; the per-object values of parameters
// and the current state live in the Animator.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddState("Closed", closedPose);            // the first state is the default
//   c->AddState("Opening", openClip);
//   c->AddTransition("Closed", "Opening", {AnimatorCondition::Trigger("Open")}, {.blendDuration = 0.2f});
//   c->AddAnyStateTransition("Closing", {AnimatorCondition::Trigger("Close")});
//
// Build the graph completely before an animator uses it; states, parameters
// and transitions are not meant to change afterwards.
//
// Parameters are declared with AddTrigger/AddInteger/AddBool/AddFloat, or
// implicitly, with the type the condition implies, by the first transition
// whose condition names them. Naming an unknown state, a transition that
// could never wait for anything, or using a parameter under two types are
// programmer errors: they assert (a release build logs an error and drops
// the transition).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimFwd.h"

namespace pd {

enum class AnimatorParameterType { Trigger, Int, Bool, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    int defaultInt = 0;
    float defaultFloat = 0;
    bool defaultBool = false;
};

/// One test a transition makes on a parameter.
struct AnimatorCondition {
    enum class Mode {
        Trigger,       ///< the trigger is set (and is consumed when the transition fires)
        IsTrue,        ///< bool parameter is true
        IsFalse,       ///< bool parameter is false
        IntEquals,     ///< int parameter == intValue
        IntNotEqual,   ///< int parameter != intValue
        IntGreater,    ///< int parameter > intValue
        IntLess,       ///< int parameter < intValue
        FloatGreater,  ///< float parameter > floatValue
        FloatLess,     ///< float parameter < floatValue
    };

    std::string parameter;
    Mode mode = Mode::Trigger;
    int intValue = 0;
    float floatValue = 0;
    /// Index into AnimatorController::parameters(), set by AddTransition.
    int parameterIndex = -1;

    static AnimatorCondition Trigger(std::string name) { return {std::move(name), Mode::Trigger}; }
    static AnimatorCondition If(std::string name, bool value) {
        return {std::move(name), value ? Mode::IsTrue : Mode::IsFalse};
    }
    static AnimatorCondition IntEquals(std::string name, int v) { return {std::move(name), Mode::IntEquals, v}; }
    static AnimatorCondition IntNotEqual(std::string name, int v) { return {std::move(name), Mode::IntNotEqual, v}; }
    static AnimatorCondition IntGreater(std::string name, int v) { return {std::move(name), Mode::IntGreater, v}; }
    static AnimatorCondition IntLess(std::string name, int v) { return {std::move(name), Mode::IntLess, v}; }
    static AnimatorCondition FloatGreater(std::string name, float v) {
        return {std::move(name), Mode::FloatGreater, 0, v};
    }
    static AnimatorCondition FloatLess(std::string name, float v) { return {std::move(name), Mode::FloatLess, 0, v}; }

    /// The parameter type this condition reads.
    AnimatorParameterType parameterType() const;
};

/// How a transition fires and blends.
struct AnimatorTransitionSettings {
    /// Also wait until the source state's normalized time reaches exitTime
    /// (1 = the end of its clip; a state without a clip is at 1 at once).
    bool hasExitTime = false;
    float exitTime = 1;
    /// Seconds over which the pose cross-fades from the pose at the moment
    /// of the transition to the new state's pose; 0 switches at once.
    float blendDuration = 0;
    /// Any-state transitions only: whether the transition may fire while
    /// its destination is already the current state (restarting it). When
    /// false, its trigger stays set while in the destination state.
    bool canTransitionToSelf = true;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  ///< state index, or kAnyState
    int to = 0;            ///< state index
    /// All must hold. Empty: the transition waits only for its exit time.
    std::vector<AnimatorCondition> conditions;
    AnimatorTransitionSettings settings;
};

struct AnimatorState {
    std::string name;
    /// nullptr: the state poses nothing (its transforms keep their pose).
    std::shared_ptr<const AnimationClip> clip;
    /// Multiplies the animator's speed while in this state.
    float speed = 1;
};

class AnimatorController {
public:
    /// Adds a state; the first one added is the default (entry) state.
    /// Returns its index. Names must be distinct.
    int AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1);
    void SetDefaultState(const std::string& name);

    /// A transition out of `from` into `to`. It needs a condition, an exit
    /// time, or both (asserts otherwise). Transitions of a state are tried in
    /// the order they were added, after every any-state transition.
    void AddTransition(const std::string& from, const std::string& to, std::vector<AnimatorCondition> conditions,
                       AnimatorTransitionSettings settings = {});
    /// A transition into `to` from whichever state is current; tried before
    /// the current state's own transitions, in the order added. Needs a
    /// condition (asserts otherwise).
    void AddAnyStateTransition(const std::string& to, std::vector<AnimatorCondition> conditions,
                               AnimatorTransitionSettings settings = {});

    /// Declares a parameter (or, for one a condition declared already, sets
    /// its default). Returns its index.
    int AddTrigger(const std::string& name);
    int AddInteger(const std::string& name, int defaultValue = 0);
    int AddBool(const std::string& name, bool defaultValue = false);
    int AddFloat(const std::string& name, float defaultValue = 0);

    /// Index of the state or parameter with this name, or -1.
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;

    int defaultState() const { return _defaultState; }
    const std::vector<AnimatorState>& states() const { return _states; }
    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
    const std::vector<AnimatorTransition>& transitions() const { return _transitions; }

private:
    int Declare(const std::string& name, AnimatorParameterType type);
    void AddTransitionInternal(int from, int to, std::vector<AnimatorCondition> conditions,
                               AnimatorTransitionSettings settings);
    int StateOrLog(const std::string& name, const char* caller) const;

    std::vector<AnimatorState> _states;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorTransition> _transitions;  // any-state ones first, then by add order
    int _defaultState = -1;
};

}  // namespace pd
