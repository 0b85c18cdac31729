/*
 * Turns script commands into per-frame input. Prepare() runs commands until one needs frames,
 * Start() sets how many steps that one has, and each Poll() emits one step and moves on after the
 * last. The index _next, the flag _active and the pair _step/_steps carry the position between
 * calls. A quit or a failed click stops further commands from starting.
 */
#include "apps/paintduel/ScriptPlayer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/input/ClickTargets.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/text/PrintableText.h"

namespace pd {

using Type = ScriptCommand::Type;
using PointerType = RawInput::PointerEventType;

ScriptPlayer::ScriptPlayer(InputScript script, float deltaTime)
    : _script(std::move(script)),
      _dt(deltaTime),
      _resolveClick(&ClickTargets::Find),
      _startFrames(_script.commands().size(), -1) {
    assert(deltaTime > 0 && "ScriptPlayer::ScriptPlayer(): deltaTime must be above 0");
}

long ScriptPlayer::FramesFor(double seconds, float deltaTime) {
    // At dt = 0.1, 0.25 s is about 2.5 frames, less the slack 2.499, rounded up to 3.
    const double frames = std::ceil(seconds / static_cast<double>(deltaTime) - 1e-3);
    // Written as a negation so that NaN also gives 0, along with zero and negative durations.
    if (!(frames > 0)) return 0;
    // Durations beyond any real run saturate instead of overflowing the cast.
    constexpr double kMost = 1e15;
    return frames < kMost ? static_cast<long>(frames) : static_cast<long>(kMost);
}

long ScriptPlayer::CommandStartFrame(size_t index) const {
    return index < _startFrames.size() ? _startFrames[index] : -1;
}

bool ScriptPlayer::Start(const ScriptCommand& c) {
    const std::string where = _script.Where(c);
    _step = 0;
    switch (c.type) {
        case Type::DeltaTime:
            // Takes effect at once: a wait or drag that starts after this command counts its
            // frames with the new value.
            _dt = static_cast<float>(c.seconds);
            return false;
        case Type::PrefInt:
            PlayerPrefs::SetInt(c.name, c.intValue);
            return false;
        case Type::PrefString:
            PlayerPrefs::SetString(c.name, c.text);
            return false;
        case Type::PrefDelete:
            PlayerPrefs::DeleteKey(c.name);
            return false;
        case Type::Screenshot:
            if (_screenshot)
                _screenshot(c.name);
            else
                Log::Warning(where + ": screenshot " + PrintableText(c.name) +
                             ": no renderer in this run; not written");
            return false;
        case Type::Quit:
            _quit = true;
            return false;
        case Type::Click: {
            std::string why;
            std::optional<Vec2> at = _resolveClick ? _resolveClick(c.name, &why) : std::nullopt;
            if (!at) {
                Log::Error(where + ": click " + PrintableText(c.name) + ": nothing of that name is visible" +
                           (why.empty() ? std::string() : " (" + PrintableText(why) + ")"));
                _failed = true;
                return false;
            }
            // The target is resolved once, so press and release land on the same point even if the
            // object moves between the two frames.
            _clickAt = *at;
            _steps = 2;
            return true;
        }
        case Type::TypeText:
            _steps = static_cast<long>(c.codePoints.size());
            return _steps > 0;
        case Type::Wait:
            _steps = FramesFor(c.seconds, _dt);
            return _steps > 0;
        case Type::Frames:
            _steps = c.frames;
            return _steps > 0;
        case Type::Tap:
            _steps = 2;
            return true;
        case Type::Drag:
            // The two extra frames are the press and the release. At dt = 0.1 a drag of 0.5 s has
            // 5 moves and takes 7 frames; a drag of 0 s still has one move.
            _steps = std::max(1L, FramesFor(c.seconds, _dt)) + 2;
            return true;
        case Type::Down:
        case Type::Move:
        case Type::Up:
        case Type::Key:
            _steps = 1;
            return true;
    }
    return false;
}

// A command that takes frames keeps _next on itself until Poll() has emitted its last step. A
// failed click also leaves _next where it is, so finished() stays false after a failure.
void ScriptPlayer::Prepare() {
    const auto& commands = _script.commands();
    while (!_active && !_quit && !_failed && _next < commands.size()) {
        // Frames count from 1: before the first Poll() the counter is 0, and the commands started
        // here belong to frame 1.
        _startFrames[_next] = _framesPolled + 1;
        if (Start(commands[_next]))
            _active = true;
        else if (!_failed)
            ++_next;
    }
}

void ScriptPlayer::Emit(const ScriptCommand& c, long step, RawInput& out) {
    auto pointer = [&](PointerType type, Vec2 at) {
        out.pointerEvents.push_back({type, at, 0});
        // Remembered because an up command carries no position of its own and releases wherever
        // the last pointer event was.
        _pointer = at;
    };
    switch (c.type) {
        case Type::Down:
            pointer(PointerType::Down, c.from);
            break;
        case Type::Move:
            pointer(PointerType::Move, c.from);
            break;
        case Type::Up:
            pointer(PointerType::Up, _pointer);
            break;
        case Type::Tap:
        case Type::Click: {
            const Vec2 at = c.type == Type::Tap ? c.from : _clickAt;
            pointer(step == 0 ? PointerType::Down : PointerType::Up, at);
            break;
        }
        case Type::Drag: {
            // With 5 moves, step 0 presses, steps 1 to 4 lie at 1/5 to 4/5 of the way, step 5 is
            // exactly the end point, free of interpolation rounding, and step 6 releases there.
            const long moves = _steps - 2;
            if (step == 0)
                pointer(PointerType::Down, c.from);
            else if (step <= moves)
                pointer(
                    PointerType::Move,
                    step == moves ? c.to : Lerp(c.from, c.to, static_cast<float>(step) / static_cast<float>(moves)));
            else
                pointer(PointerType::Up, c.to);
            break;
        }
        case Type::Key:
            out.keysDown.push_back(c.key);
            _keysToRelease.push_back(c.key);
            break;
        case Type::TypeText:
            out.typedText.push_back(c.codePoints[static_cast<size_t>(step)]);
            break;
        default:
            break;  // wait, frames: no input
    }
}

void ScriptPlayer::Poll(RawInput& out) {
    Prepare();
    ++_framesPolled;
    // Releases go out before the check for a running command, so a key still comes up during a
    // wait or after the script's end. They also precede Emit(), which may queue a new key for the
    // following frame.
    out.keysUp.insert(out.keysUp.end(), _keysToRelease.begin(), _keysToRelease.end());
    _keysToRelease.clear();
    if (!_active) return;
    Emit(_script.commands()[_next], _step, out);
    if (++_step >= _steps) {
        _active = false;
        ++_next;
    }
}

}  // namespace pd
