#pragma once
// The built-in player behind --autoplay N: an input source that plays N
// stages the way a person would — tap start, paint strokes with the brush,
// pick another colour from the palette, paint again, end the stage, tap
// continue — then quits. It finds buttons and blobs by name on screen, so it
// exercises the same input path as a finger.
//
// The stage is ended with the skip button: the reveal and the judges are
// not part of the game yet.

#include <memory>
#include <string>

#include "engine/input/Input.h"

namespace pd {

class AutoplayPlayer : public InputSource {
public:
    explicit AutoplayPlayer(int stages);
    void Poll(RawInput& out) override;

    int stagesPlayed() const { return _stagesPlayed; }

private:
    enum class Step { WaitStart, Paint, PickColour, PaintAgain, EndStage, WaitContinue, Done };

    /// Taps the named element when it is on screen; false while it is not.
    bool TapWhenVisible(const std::string& name, RawInput& out);
    /// One frame of a stroke: down on the first frame, a step along a loop,
    /// up once `seconds` have passed. True when the stroke ended.
    bool Stroke(RawInput& out, float seconds, float radius, float turns);
    void Next(Step s);

    int _stages;
    int _stagesPlayed = 0;
    Step _step = Step::WaitStart;
    float _stepStart = 0;
    bool _pointerDown = false;
    bool _releaseNext = false;
    Vec2 _position{};
    Vec2 _strokeCentre{};
};

/// The source the command line's --autoplay N uses.
std::unique_ptr<InputSource> MakeAutoplay(int stages);

}  // namespace pd
