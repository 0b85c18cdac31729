/*
 * Runs an AnimatorController's state machine for one object and poses transforms from the current
 * state's clip. Update advances time, samples the clip, searches for a transition and, when one
 * fires, enters the new state and samples again. Parameter setters write into values indexed like
 * the controller's parameters, and the search reads them. Two caches spare work: one skips a
 * sample that would repeat the last, the other skips a search that cannot succeed yet. Code that
 * changes values, bindings or the controller must invalidate the cache that depends on them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/app/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace pd {

namespace {

// Has static lifetime because currentStateName() returns a reference, which must stay valid when
// there is no state to name.
const std::string kNoState;

const char* TypeWord(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Int:
            return "integer";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Float:
            return "float";
    }
    return "?";
}

std::string WithArticle(AnimatorParameterType t) {
    return (t == AnimatorParameterType::Int ? "an " : "a ") + std::string(TypeWord(t));
}

// "" is the root itself; otherwise each '/'-separated name is a direct child
// of the previous object.
Transform* ResolvePath(GameObject& root, std::string_view path) {
    GameObject* at = &root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        GameObject* next = nullptr;
        // Among siblings that share a name, the first in child order is taken.
        for (const auto& ch : at->children())
            if (ch->name() == part) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        // For "Left/Handle" the slash is at 4, so the part is "Left" and "Handle" remains; the
        // next round finds no slash, takes the whole rest and ends the loop. A trailing slash, as
        // in "Left/", leaves an empty rest and resolves to "Left".
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return &at->transform();
}

}  // namespace

// Blend, bindings and both caches are left at their defaults, because they refer to the source's
// own transforms. The copy therefore starts unbound and without a blend, and since it still awaits
// its first sample, its first tick poses the copied state time without advancing it.
Animator::Animator(const Animator& o)
    : Component(o),
      speed(o.speed),
      _controller(o._controller),
      _values(o._values),
      _state(o._state),
      _stateTime(o._stateTime) {}

// The controller must be stored before the rest runs: the parameter defaults and the default state
// are both read from it. A null controller leaves no values and state -1, which Update treats as
// nothing to do.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    ResetParameters();
    _state = _controller ? _controller->defaultState() : -1;
    _stateTime = 0;
    _awaitingFirstSample = true;
    _blendDuration = 0;
    _blendElapsed = 0;
    _bound = false;
    _last.valid = false;
    _quiet.valid = false;
}

void Animator::ResetParameters() {
    _quiet.valid = false;
    _values.clear();
    AddMissingParameters();
}

// Appends defaults for the missing tail and leaves existing values alone, so _values[i] keeps
// belonging to parameters()[i]. With 2 values and 3 parameters, just index 2 is added.
void Animator::AddMissingParameters() {
    if (!_controller) return;
    // Parameters declared after the controller was assigned (not meant to
    // happen) still get their own values rather than reading out of range.
    const auto& params = _controller->parameters();
    if (_values.size() >= params.size()) return;
    _quiet.valid = false;
    for (size_t i = _values.size(); i < params.size(); ++i)
        _values.push_back({params[i].defaultInt, params[i].defaultFloat, params[i].defaultBool});
}

// ---- parameters -------------------------------------------------------------

int Animator::Parameter(const std::string& name, AnimatorParameterType type, const char* caller) const {
    const int i = _controller ? _controller->FindParameter(name) : -1;
    if (i < 0) {
        Log::Warning("Animator on '" + gameObject().Path() + "': " + caller + ": no " + TypeWord(type) +
                     " parameter \"" + name + "\"");
        return -1;
    }
    const AnimatorParameterType actual = _controller->parameters()[static_cast<size_t>(i)].type;
    if (actual != type) {
        Log::Warning("Animator on '" + gameObject().Path() + "': " + caller + ": parameter \"" + name + "\" is " +
                     WithArticle(actual) + ", not " + WithArticle(type));
        return -1;
    }
    return i;
}

// Getters are const and cannot grow _values, so a parameter without a stored value yet reads as
// its declared default.
Animator::Value Animator::ValueAt(int i) const {
    if (static_cast<size_t>(i) < _values.size()) return _values[static_cast<size_t>(i)];
    const AnimatorParameter& p = _controller->parameters()[static_cast<size_t>(i)];
    return {p.defaultInt, p.defaultFloat, p.defaultBool};
}

// Fills in missing values first so the index is in range. The quiet search is dropped even if the
// caller writes an equal value. The reference lasts until _values next grows, so use it at once.
Animator::Value& Animator::ValueRef(int i) {
    AddMissingParameters();
    _quiet.valid = false;  // the caller writes the value
    return _values[static_cast<size_t>(i)];
}

void Animator::SetTrigger(const std::string& name) {
    const int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger");
    if (i >= 0) ValueRef(i).b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    const int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0) ValueRef(i).b = false;
}
bool Animator::IsTriggerSet(const std::string& name) const {
    const int i = Parameter(name, AnimatorParameterType::Trigger, "IsTriggerSet");
    return i >= 0 && ValueAt(i).b;
}
void Animator::SetInteger(const std::string& name, int value) {
    const int i = Parameter(name, AnimatorParameterType::Int, "SetInteger");
    if (i >= 0) ValueRef(i).i = value;
}
int Animator::GetInteger(const std::string& name) const {
    const int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? ValueAt(i).i : 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    const int i = Parameter(name, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0) ValueRef(i).b = value;
}
bool Animator::GetBool(const std::string& name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && ValueAt(i).b;
}
void Animator::SetFloat(const std::string& name, float value) {
    const int i = Parameter(name, AnimatorParameterType::Float, "SetFloat");
    if (i >= 0) ValueRef(i).f = value;
}
float Animator::GetFloat(const std::string& name) const {
    const int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? ValueAt(i).f : 0.0f;
}

// ---- state --------------------------------------------------------------------

const std::string& Animator::currentStateName() const {
    if (!_controller || _state < 0) return kNoState;
    return _controller->states()[static_cast<size_t>(_state)].name;
}

// The check on _state keeps an empty name from matching the empty string returned when there is no
// state.
bool Animator::IsInState(const std::string& name) const { return _state >= 0 && currentStateName() == name; }

// Deliberately not wrapped or clamped: 3 seconds into a 2 second clip gives 1.5, so an exit time
// above 1 can wait for later loops.
float Animator::normalizedTime() const {
    if (!_controller || _state < 0) return 0;
    const auto& clip = _controller->states()[static_cast<size_t>(_state)].clip;
    const float len = clip ? clip->length() : 0.0f;
    return len > 0 ? _stateTime / len : 1.0f;
}

void Animator::Play(const std::string& state) {
    const int i = _controller ? _controller->FindState(state) : -1;
    if (i < 0) {
        Log::Warning("Animator on '" + gameObject().Path() + "': Play: no state \"" + state + "\"");
        return;
    }
    // Enter comes first, then the flag, which makes the next tick pose time 0 instead of advancing
    // past it.
    Enter(i, 0);
    _awaitingFirstSample = true;
}

// ---- binding ------------------------------------------------------------------

void Animator::Rebind() { _bound = false; }

// Flattens the targets of all states into one array with a start index per state. States with 2, 0
// and 3 paths give the starts 0, 2, 2, 5; the final entry closes the last range, so state s owns
// the entries from start[s] up to start[s + 1].
void Animator::Bind() {
    _bindings.clear();
    _bindingStart.clear();
    size_t most = 0;
    for (const AnimatorState& st : _controller->states()) {
        _bindingStart.push_back(static_cast<int>(_bindings.size()));
        if (!st.clip) continue;
        const auto& paths = st.clip->targetPaths();
        for (const std::string& path : paths) {
            Transform* t = ResolvePath(gameObject(), path);
            if (!t)
                Log::Warning("Animator on '" + gameObject().Path() + "': clip \"" + st.clip->name() + "\" of state \"" +
                             st.name + "\" has no target \"" + path + "\"");
            // A missing target is stored as well, since the position must match the path's index
            // in the clip's targetPaths() and targetProperties().
            _bindings.emplace_back(t);
        }
        most = std::max(most, paths.size());
    }
    _bindingStart.push_back(static_cast<int>(_bindings.size()));
    // Reserving for the clip with the most paths lets later ticks refill these arrays without
    // allocating.
    _targets.reserve(most);
    _blendFrom.reserve(most);
    _lastPoseVersions.reserve(most);
    // The gathered targets may now resolve differently, so the last sample no longer proves
    // anything about them.
    _last.valid = false;
    _bound = true;
}

void Animator::GatherTargets(int state) {
    _targets.clear();
    if (state < 0 || !_bound) return;
    const int begin = _bindingStart[static_cast<size_t>(state)];
    const int end = _bindingStart[static_cast<size_t>(state) + 1];
    for (int i = begin; i < end; ++i) _targets.push_back(_bindings[static_cast<size_t>(i)].get());
}

// ---- evaluation ---------------------------------------------------------------

void Animator::OnTick() { Update(Time::deltaTime()); }

void Animator::Update(float deltaTime) {
    if (!_controller || _state < 0) return;
    // One entry per state plus the closing one is expected; another size means states were added
    // since binding, and GatherTargets would index past the end.
    if (_bindingStart.size() != _controller->states().size() + 1) _bound = false;
    if (!_bound) Bind();
    // ConditionsHold indexes _values directly, without the fallback of ValueAt, so every parameter
    // needs a value before the search.
    if (_values.size() < _controller->parameters().size()) AddMissingParameters();

    // The blend advances by this same scaled step, so a speed of 0 freezes a running blend too. A
    // delta of 0.02 with speeds 2 and 0.5 gives a step of 0.02.
    const float step = deltaTime * speed * _controller->states()[static_cast<size_t>(_state)].speed;
    if (_awaitingFirstSample) {
        _awaitingFirstSample = false;
    } else {
        _stateTime += step;
        if (_blendDuration > 0) _blendElapsed += step;
    }
    Sample();

    // Nothing fires while the state and the parameter values stay as they
    // were at the last fruitless search and no exit time has come that was
    // all a transition waited for.
    const size_t transitionCount = _controller->transitions().size();
    // A changed transition count also forces a new search, because an added transition has not
    // been tested against the current values.
    if (_quiet.valid && _quiet.state == _state && _quiet.transitionCount == transitionCount &&
        normalizedTime() < _quiet.until)
        return;
    float until = INFINITY;
    const int t = FindTransition(until);
    if (t < 0) {
        _quiet = {true, _state, transitionCount, until};
        return;
    }
    const AnimatorTransition& tr = _controller->transitions()[static_cast<size_t>(t)];
    // Triggers are consumed when the transition fires, not when they are tested, so a trigger
    // whose other conditions fail stays set for later ticks.
    for (const AnimatorCondition& c : tr.conditions)
        if (c.mode == AnimatorCondition::Mode::Trigger) _values[static_cast<size_t>(c.parameterIndex)].b = false;
    _quiet.valid = false;
    Enter(tr.to, tr.settings.blendDuration);
    // Shows the new state in this same tick. With a blend the weight is still 0, so the targets
    // keep the pose they had and there is no jump. No second search follows, which limits a tick
    // to one transition.
    Sample();
}

// Restarts time for the state and records where its blend begins. Without a positive duration, or
// before targets are bound, there is nothing to fade from and the switch is immediate.
void Animator::Enter(int state, float blendDuration) {
    _state = state;
    _stateTime = 0;
    _blendElapsed = 0;
    _blendDuration = blendDuration;
    if (blendDuration <= 0 || !_bound) {
        _blendDuration = 0;
        return;
    }
    // The pose at the moment of the transition is what the blend starts from.
    GatherTargets(state);
    _blendFrom.resize(_targets.size());
    for (size_t i = 0; i < _targets.size(); ++i) {
        if (const Transform* tf = _targets[i])
            _blendFrom[i] = {tf->localPosition(), tf->localRotation(), tf->localScale()};
    }
}

// The cheap comparisons come first, and the structure version must match before _targets is read,
// because those are raw pointers from the last gathering. A running blend rules out a repeat, as
// its weight changes the pose although the clip time may stand still.
bool Animator::RepeatsLastSample(const AnimationClip& clip, float time) const {
    if (!_last.valid || _last.state != _state || _last.clip != &clip || _last.time != time || _blendDuration > 0 ||
        _last.structureVersion != GameObject::structureVersion() || !clip.SampleIsRepeatable())
        return false;
    // The same objects exist, so the targets gathered last time are still
    // this state's and alive.
    for (size_t i = 0; i < _targets.size(); ++i)
        if (_targets[i] && _targets[i]->poseVersion() != _lastPoseVersions[i]) return false;
    return true;
}

void Animator::Sample() {
    const AnimatorState& st = _controller->states()[static_cast<size_t>(_state)];
    if (st.clip) {
        const float len = st.clip->length();
        // A negative speed can take the state time below 0, where the clip is held at its start.
        // At 5 seconds a 2 second clip samples at 1 if it loops and at 2 if it does not.
        float t = std::max(0.0f, _stateTime);
        if (len > 0)
            t = st.clip->loop() ? std::fmod(t, len) : std::min(t, len);
        else
            t = 0;
        if (RepeatsLastSample(*st.clip, t)) return;
        GatherTargets(_state);
        st.clip->Sample(gameObject(), _targets, t, len > 0 ? t / len : 1.0f);
        _last = {true, _state, st.clip.get(), t, GameObject::structureVersion()};
        // Versions are recorded right after the clip wrote its pose and before any blending, so a
        // later change by other code shows up as a difference.
        _lastPoseVersions.resize(_targets.size());
        for (size_t i = 0; i < _targets.size(); ++i)
            _lastPoseVersions[i] = _targets[i] ? _targets[i]->poseVersion() : 0;
    } else {
        // A state without a clip has an empty range, so this just clears the previous state's
        // targets.
        GatherTargets(_state);
        _last.valid = false;
    }
    if (_blendDuration <= 0) return;
    const float w = _blendElapsed / _blendDuration;
    // The clip has already written its full pose above, so the blend can end here without another
    // write.
    if (w >= 1) {
        _blendDuration = 0;
        return;
    }
    if (!st.clip) return;
    const auto& props = st.clip->targetProperties();
    // Fades from the recorded pose to the one the clip has just written. With 0.1 of 0.4 seconds
    // elapsed the weight is 0.25, so a position going from 0 to 4 lands on 1. The clip must be
    // sampled afresh before this, or the blend would feed on its own result. Properties outside
    // the clip's bits are left untouched.
    for (size_t i = 0; i < _targets.size(); ++i) {
        Transform* tf = _targets[i];
        if (!tf) continue;
        const Pose& from = _blendFrom[i];
        if (props[i] & PropertyBit(AnimatedProperty::LocalPosition))
            tf->SetLocalPosition(Lerp(from.position, tf->localPosition(), w));
        if (props[i] & PropertyBit(AnimatedProperty::LocalEulerAngles))
            tf->SetLocalRotation(Lerp(from.rotation, tf->localRotation(), w));
        if (props[i] & PropertyBit(AnimatedProperty::LocalScale))
            tf->SetLocalScale(Lerp(from.scale, tf->localScale(), w));
    }
}

// Returns the first match in list order, so the order of the controller's list is the priority.
int Animator::FindTransition(float& until) const {
    const auto& all = _controller->transitions();
    for (size_t i = 0; i < all.size(); ++i) {
        const AnimatorTransition& t = all[i];
        if (t.from == AnimatorTransition::kAnyState) {
            if (t.to == _state && !t.settings.canTransitionToSelf) continue;
        } else if (t.from != _state) {
            continue;
        }
        if (t.settings.hasExitTime && normalizedTime() < t.settings.exitTime) {
            // Only a transition whose conditions already hold can become ready through time alone.
            // At time 0.4, two such transitions with exit times 0.9 and 0.7 give 0.7. One with
            // failing conditions needs a parameter write, which drops the quiet search anyway.
            if (ConditionsHold(t)) until = std::min(until, t.settings.exitTime);
            continue;
        }
        if (ConditionsHold(t)) return static_cast<int>(i);
    }
    return -1;
}

// All conditions must hold, and an empty list holds, which lets a transition depend on its exit
// time alone. The greater and less comparisons are strict: a value of 3 is not greater than 3.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    using Mode = AnimatorCondition::Mode;
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = _values[static_cast<size_t>(c.parameterIndex)];
        bool ok = false;
        switch (c.mode) {
            case Mode::Trigger:
            case Mode::IsTrue:
                ok = v.b;
                break;
            case Mode::IsFalse:
                ok = !v.b;
                break;
            case Mode::IntEquals:
                ok = v.i == c.intValue;
                break;
            case Mode::IntNotEqual:
                ok = v.i != c.intValue;
                break;
            case Mode::IntGreater:
                ok = v.i > c.intValue;
                break;
            case Mode::IntLess:
                ok = v.i < c.intValue;
                break;
            case Mode::FloatGreater:
                ok = v.f > c.floatValue;
                break;
            case Mode::FloatLess:
                ok = v.f < c.floatValue;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

}  // namespace pd
