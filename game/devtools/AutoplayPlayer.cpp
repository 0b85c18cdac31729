#include "game/devtools/AutoplayPlayer.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/app/Screen.h"
#include "engine/input/ClickTargets.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

namespace {
using Event = RawInput::PointerEventType;
constexpr float kSettle = 0.6f;  // seconds between actions, like a person reading the screen
constexpr float kRetry = 1.0f;   // seconds before a tap that did nothing is tried again
}  // namespace

AutoplayPlayer::AutoplayPlayer(int stages) : _stages(stages) {
    _subscriptions.Add<&AutoplayPlayer::OnRevealingStarted>(RevealingControllerChannels::RevealingStarted, this);
    _subscriptions.Add<&AutoplayPlayer::OnRevealingFinished>(RevealingControllerChannels::RevealingFinished, this);
    _subscriptions.Add<&AutoplayPlayer::OnStageFinished>(StagesControllerChannels::StageFinished, this);
}

std::unique_ptr<InputSource> MakeAutoplay(int stages) { return std::make_unique<AutoplayPlayer>(stages); }

void AutoplayPlayer::OnStageFinished(int, bool success) {
    _stageFinished = true;
    _lastStageWon = success;
}

void AutoplayPlayer::Next(Step s) {
    _step = s;
    _stepStart = Time::time();
}

bool AutoplayPlayer::TapWhenVisible(const std::string& name, RawInput& out) {
    auto at = ClickTargets::Find(name, nullptr);
    if (!at) return false;
    out.pointerEvents.push_back({Event::Down, *at});
    _position = *at;
    _releaseNext = true;
    _lastTap = Time::time();
    return true;
}

void AutoplayPlayer::TapScreen(RawInput& out) {
    _position = {Screen::width() * 0.5f, Screen::height() * 0.5f};
    out.pointerEvents.push_back({Event::Down, _position});
    _releaseNext = true;
    _lastTap = Time::time();
}

bool AutoplayPlayer::Stroke(RawInput& out, float seconds, float radius, float turns) {
    const float t = Time::time() - _stepStart;
    if (!_pointerDown) {
        _strokeCentre = {Screen::width() * 0.5f, Screen::height() * 0.55f};
        _position = _strokeCentre + Vec2{radius, 0};
        out.pointerEvents.push_back({Event::Down, _position});
        _pointerDown = true;
        return false;
    }
    if (t >= seconds) {
        out.pointerEvents.push_back({Event::Up, _position});
        _pointerDown = false;
        return true;
    }
    // A loop that wanders: the brush draws loose rings across the canvas.
    const float a = 2 * Mathf::PI * turns * (t / seconds);
    const float r = radius * (0.6f + 0.4f * std::sin(a * 0.37f));
    _position = _strokeCentre + Vec2{r * std::cos(a), r * std::sin(a) * 0.8f};
    out.pointerEvents.push_back({Event::Move, _position});
    return false;
}

void AutoplayPlayer::Poll(RawInput& out) {
    if (_releaseNext) {
        out.pointerEvents.push_back({Event::Up, _position});
        _releaseNext = false;
        return;
    }
    const float now = Time::time();
    const float since = now - _stepStart;
    const bool retryDue = now - _lastTap >= kRetry;
    switch (_step) {
        case Step::WaitStart:
            if (since >= kSettle && TapWhenVisible("StartGameButton", out)) Next(Step::Paint);
            break;
        case Step::Paint:
            // Long enough for the finish button: it shows after six seconds of painting.
            if (since >= kSettle && Stroke(out, 7.0f, 170, 3)) Next(Step::PickColour);
            break;
        case Step::PickColour:
            if (since < kSettle) break;
            TapWhenVisible("PaintBlob1", out);  // an item with one colour has no second blob
            Next(Step::PaintAgain);
            break;
        case Step::PaintAgain:
            if (since >= kSettle && Stroke(out, 3.5f, 110, 2)) {
                _revealStarted = false;
                Next(Step::Finish);
            }
            break;
        case Step::Finish:
            if (_revealStarted) {
                _revealFinished = false;
                Next(Step::Reveal);
            } else if (since >= kSettle && retryDue) {
                TapWhenVisible("PaintingFinishButton", out);
            }
            break;
        case Step::Reveal:
            // Let the canvases glide into place, then turn them over.
            if (since >= 1.0f) {
                TapScreen(out);
                Next(Step::EndReveal);
            }
            break;
        case Step::EndReveal:
            if (_revealFinished) {
                _stageFinished = false;
                Next(Step::WaitVerdict);
            } else if (since >= 1.2f && retryDue) {
                TapScreen(out);
            }
            break;
        case Step::WaitVerdict:
            if (_stageFinished) Next(Step::WaitContinue);
            break;
        case Step::WaitContinue:
            // The continue button ignores taps for its first second.
            if (since >= 1.2f && TapWhenVisible("ContinueButton", out)) {
                ++_stagesPlayed;
                _stagesWon += _lastStageWon;
                Log::Info("Autoplay: stage " + std::to_string(_stagesPlayed) + " of " + std::to_string(_stages) +
                          (_lastStageWon ? " won" : " lost") + " (" + std::to_string(_stagesWon) + " won so far)");
                Next(_stagesPlayed >= _stages ? Step::Done : Step::WaitStart);
            }
            break;
        case Step::Done:
            if (since >= kSettle) Application::Quit(0);
            break;
    }
}

}  // namespace pd
