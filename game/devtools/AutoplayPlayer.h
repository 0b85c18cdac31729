#pragma once
// The built-in player behind --autoplay N: an input source that plays N
// stages to their real end the way a person would — tap start, paint a
// stroke with the brush, pick another colour from the palette, paint again,
// tap the finish button, tap the screen twice through the reveal (turn the
// canvases, then go on), wait for the judges' verdict, tap continue — then
// quits. It finds buttons and blobs by name on screen, so it exercises the
// same input path as a finger; where a person would read the screen to
// know that the reveal began or the stage was decided, it watches the
// stage's channels.
//
// A tap that found nothing to do (the finish button not shown yet, a reveal
// tap that came too early) is repeated after a pause, so a slow frame never
// stalls the round.

#include <memory>
#include <string>

#include "engine/core/Subscriptions.h"
#include "engine/input/Input.h"

namespace pd {

class AutoplayPlayer : public InputSource {
public:
    explicit AutoplayPlayer(int stages);
    void Poll(RawInput& out) override;

    int stagesPlayed() const { return _stagesPlayed; }
    int stagesWon() const { return _stagesWon; }

private:
    enum class Step {
        WaitStart,
        Paint,
        PickColour,
        PaintAgain,
        Finish,
        Reveal,
        EndReveal,
        WaitVerdict,
        WaitContinue,
        Done
    };

    /// Taps the named element when it is on screen; false while it is not.
    bool TapWhenVisible(const std::string& name, RawInput& out);
    /// Taps the middle of the screen.
    void TapScreen(RawInput& out);
    /// One frame of a stroke: down on the first frame, a step along a loop,
    /// up once `seconds` have passed. True when the stroke ended.
    bool Stroke(RawInput& out, float seconds, float radius, float turns);
    void Next(Step s);

    void OnRevealingStarted() { _revealStarted = true; }
    void OnRevealingFinished() { _revealFinished = true; }
    void OnStageFinished(int stage, bool success);

    int _stages;
    int _stagesPlayed = 0;
    int _stagesWon = 0;
    Step _step = Step::WaitStart;
    float _stepStart = 0;
    float _lastTap = -1000;
    bool _pointerDown = false;
    bool _releaseNext = false;
    Vec2 _position{};
    Vec2 _strokeCentre{};
    // What the screen would tell a person, from the stage's channels.
    bool _revealStarted = false;
    bool _revealFinished = false;
    bool _stageFinished = false;
    bool _lastStageWon = false;
    Subscriptions _subscriptions;
};

/// The source the command line's --autoplay N uses.
std::unique_ptr<InputSource> MakeAutoplay(int stages);

}  // namespace pd
