/*
 * Builds the state graph that animators run: states, typed parameters and transitions, given by
 * name and stored as indices. States must be added before a transition or the default state names
 * them, while a parameter is declared by the first condition or Add call that uses it. States and
 * parameters are only appended, so an index handed out stays valid. Misuse trips an assert in
 * debug builds; where asserts are compiled out, a bad transition is dropped.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cassert>

#include "engine/anim/AnimationClip.h"
#include "engine/app/Log.h"

namespace pd {

// Gives the type a condition's parameter must have, which AddTransitionInternal uses to declare
// it.
AnimatorParameterType AnimatorCondition::parameterType() const {
    switch (mode) {
        case Mode::Trigger:
            return AnimatorParameterType::Trigger;
        case Mode::IsTrue:
        case Mode::IsFalse:
            return AnimatorParameterType::Bool;
        case Mode::IntEquals:
        case Mode::IntNotEqual:
        case Mode::IntGreater:
        case Mode::IntLess:
            return AnimatorParameterType::Int;
        case Mode::FloatGreater:
        case Mode::FloatLess:
            return AnimatorParameterType::Float;
    }
    return AnimatorParameterType::Trigger;
}

// The first state added becomes the default until SetDefaultState picks another. Names must be
// unique because lookups return the first match.
int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    assert(FindState(name) < 0 && "AnimatorController::AddState(): a state with this name exists already");
    _states.push_back({std::move(name), std::move(clip), speed});
    if (_defaultState < 0) _defaultState = 0;
    return static_cast<int>(_states.size()) - 1;
}

void AnimatorController::SetDefaultState(const std::string& name) {
    const int i = FindState(name);
    assert(i >= 0 && "AnimatorController::SetDefaultState(): no such state");
    // Where asserts are compiled out, an unknown name leaves the previous default in place.
    if (i >= 0) _defaultState = i;
}

int AnimatorController::StateOrLog(const std::string& name, const char* caller) const {
    const int i = FindState(name);
    if (i < 0) Log::Error(std::string(caller) + ": no state \"" + name + "\"; the transition is ignored");
    return i;
}

void AnimatorController::AddTransition(const std::string& from, const std::string& to,
                                       std::vector<AnimatorCondition> conditions, AnimatorTransitionSettings settings) {
    // Both names are looked up before either is checked, so two wrong names are both logged.
    const int f = StateOrLog(from, "AnimatorController::AddTransition()");
    const int t = StateOrLog(to, "AnimatorController::AddTransition()");
    assert(f >= 0 && t >= 0 && "AnimatorController::AddTransition(): no such state");
    assert((!conditions.empty() || settings.hasExitTime) &&
           "AnimatorController::AddTransition(): a transition needs a condition or an exit time");
    // With neither a condition nor an exit time, the transition would fire on the first search in
    // its state, since an empty condition list counts as true.
    if (f < 0 || t < 0 || (conditions.empty() && !settings.hasExitTime)) return;
    AddTransitionInternal(f, t, std::move(conditions), settings);
}

void AnimatorController::AddAnyStateTransition(const std::string& to, std::vector<AnimatorCondition> conditions,
                                               AnimatorTransitionSettings settings) {
    const int t = StateOrLog(to, "AnimatorController::AddAnyStateTransition()");
    assert(t >= 0 && "AnimatorController::AddAnyStateTransition(): no such state");
    assert(!conditions.empty() && "AnimatorController::AddAnyStateTransition(): a transition needs a condition");
    // A condition is required here even with an exit time, unlike in AddTransition.
    if (t < 0 || conditions.empty()) return;
    AddTransitionInternal(AnimatorTransition::kAnyState, t, std::move(conditions), settings);
}

// Both public functions end here with checked state indices; this resolves the parameters, cleans
// the settings and picks the place in the list.
void AnimatorController::AddTransitionInternal(int from, int to, std::vector<AnimatorCondition> conditions,
                                               AnimatorTransitionSettings settings) {
    // Stores the index so that the animator needs no name lookup per tick; a parameter not seen
    // before is declared here with its default value.
    for (AnimatorCondition& c : conditions) c.parameterIndex = Declare(c.parameter, c.parameterType());
    // A negative duration becomes 0, meaning no blend.
    settings.blendDuration = std::max(0.0f, settings.blendDuration);
    AnimatorTransition tr{from, to, std::move(conditions), settings};
    // Keep any-state transitions ahead of the others so the animator tries
    // them first with one pass over the list.
    if (from == AnimatorTransition::kAnyState) {
        auto firstOwn = std::find_if(_transitions.begin(), _transitions.end(), [](const AnimatorTransition& x) {
            return x.from != AnimatorTransition::kAnyState;
        });
        // Inserting before the first state-bound transition keeps the order of addition within
        // each group: any-state A and B followed by own C, plus any-state D, become A, B, D, C.
        _transitions.insert(firstOwn, std::move(tr));
    } else {
        _transitions.push_back(std::move(tr));
    }
}

// Finds or appends, so declaring a name twice yields the same index and conditions built earlier
// stay correct.
int AnimatorController::Declare(const std::string& name, AnimatorParameterType type) {
    const int i = FindParameter(name);
    if (i >= 0) {
        // In a release build the first type wins and conditions of the other
        // type read its value.
        assert(_parameters[static_cast<size_t>(i)].type == type &&
               "AnimatorController::Declare(): a parameter is used under two types");
        return i;
    }
    AnimatorParameter p;
    p.name = name;
    p.type = type;
    _parameters.push_back(std::move(p));
    return static_cast<int>(_parameters.size()) - 1;
}

int AnimatorController::AddTrigger(const std::string& name) { return Declare(name, AnimatorParameterType::Trigger); }
// If a condition declared the parameter earlier, this just sets its default, so it may be called
// before or after the transitions. Animators copy defaults when they create their values; one that
// already holds a value for it keeps that value until its parameters are reset.
int AnimatorController::AddInteger(const std::string& name, int defaultValue) {
    const int i = Declare(name, AnimatorParameterType::Int);
    _parameters[static_cast<size_t>(i)].defaultInt = defaultValue;
    return i;
}
int AnimatorController::AddBool(const std::string& name, bool defaultValue) {
    const int i = Declare(name, AnimatorParameterType::Bool);
    _parameters[static_cast<size_t>(i)].defaultBool = defaultValue;
    return i;
}
int AnimatorController::AddFloat(const std::string& name, float defaultValue) {
    const int i = Declare(name, AnimatorParameterType::Float);
    _parameters[static_cast<size_t>(i)].defaultFloat = defaultValue;
    return i;
}

// A linear search, meant for building and for calls by name; the per-tick path works with indices.
// The result is -1 when nothing matches, so test it before indexing.
int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace pd
