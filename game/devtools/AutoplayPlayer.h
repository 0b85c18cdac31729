#pragma once
// The built-in player behind --autoplay N: an input source that plays N
// stages to their real end the way a person would, through the same input
// path as a finger, then quits:
//
//   menu      taps start once the menu has settled
//   painting  for each of the item's colours, biggest region first: taps the
//             colour's paint blob, waits for the brush to dip into it, then
//             covers the colour's region with back-and-forth strokes: finger
//             down, still while the brush arms, drag along the rows, finger
//             up where the next stroke starts elsewhere (AutoplayPaintPlan.h
//             finds the regions in the item's picture, the opponent's first
//             painting). It paints on (a second coat of the biggest region)
//             until the finish button can have shown, then taps it
//   reveal    taps the screen to turn the canvases, then again to go on
//   judging   waits for the verdict
//   result    taps continue once its guard has run out, and logs the stage:
//             "Autoplay: stage 4 (round 2 of 10), item "cup": won after 1325 frames (2 won so far)"
//
// Where a person would look at the screen it watches the game's channels:
// the brush's position (PaintingToolView.WorldPositionChanged) and whether
// it paints, the canvas and item of the stage, the start and end of the
// reveal, the votes and the verdict. The finger follows the brush: each
// frame it moves by what brings the brush onto the next point of the stroke
// (the tool moves toolMoveSpeed local units per screen height of drag), so
// the strokes land where the picture has the colour whatever the layout.
// A tap that found nothing to do (a button not shown yet, a reveal tap too
// early) is repeated after a pause, so a slow frame never stalls the round.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Subscriptions.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "game/devtools/AutoplayPaintPlan.h"

namespace pd {

class DisplayItemConfig;
class PaintableCanvasView;
class StageConfig;

class AutoplayPlayer : public InputSource {
public:
    /// The phases of a stage, in order; each is reported once per stage.
    enum class Phase { Menu, Painting, Reveal, Judging, Result };
    /// "menu", "painting", "reveal", "judging", "result".
    static const char* PhaseName(Phase phase);
    /// Called from Poll() when a phase is on screen and settled (the menu
    /// before the start tap, the painting before the finish tap, the turned
    /// canvases, the raised cards of the last vote, the result before the
    /// continue tap), with the round (1-based) and the phase.
    using PhaseHook = std::function<void(int round, Phase phase)>;

    explicit AutoplayPlayer(int stages);
    void SetPhaseHook(PhaseHook hook) { _phaseHook = std::move(hook); }
    void Poll(RawInput& out) override;

    int stagesPlayed() const { return _stagesPlayed; }
    int stagesWon() const { return _stagesWon; }
    /// The strokes planned for the current stage (empty before painting).
    const AutoplayPaintPlan& plan() const { return _plan; }

private:
    enum class Step { WaitStart, Paint, Finish, Reveal, EndReveal, WaitVerdict, WaitContinue, Done };
    /// What the brush hand does while the step is Paint.
    enum class Brush { Choose, SelectColour, WaitSwap, Approach, Travel, Draw };

    /// Taps the named element when it is on screen; false while it is not.
    bool TapWhenVisible(const std::string& name, RawInput& out);
    /// Taps the middle of the screen.
    void TapScreen(RawInput& out);
    void Next(Step s);
    void Report(Phase phase);

    void PaintFrame(RawInput& out);
    bool MakePlan();
    /// The brush's position as a canvas texture coordinate.
    Vec2 ToolUv() const;
    /// Moves the finger by what brings the brush to `uv`, at most `maxPixels`.
    void Steer(Vec2 uv, float maxPixels, RawInput& out);
    /// The finger's travel that moves the brush by `d` in texture coordinates, in pixels.
    float UvPixels(Vec2 d) const;
    /// Where the finger goes down: above the brush, as a person would put it.
    Vec2 PressPosition() const;
    void Press(RawInput& out);
    void Release(RawInput& out);
    Vec2 StrokePoint(const AutoplayPaintPlan::Stroke& s, float along, float* length) const;

    void OnStageSpawned(int stage, StageConfig* config);
    void OnItemSpawned(DisplayItemConfig* item);
    void OnCanvasSpawned(PaintableCanvasView* canvas);
    void OnToolMoved(Vec3 world);
    void OnPaintingReady(float progress) { _paintProgress = progress; }
    void OnPaintingChanged(bool painting) { _isPainting = painting; }
    void OnColourChanged(Color color) { _selectedColour = color; }
    void OnRevealingStarted() { _revealStarted = true; }
    void OnRevealingFinished() { _revealFinished = true; }
    void OnJudgeDecided(int judge, bool vote);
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
    PhaseHook _phaseHook;
    bool _reported[5] = {};

    // What the screen would tell a person, from the stage's channels.
    int _stage = 0;
    long _stageSpawnFrame = 0;
    DisplayItemConfig* _item = nullptr;
    PaintableCanvasView* _canvas = nullptr;
    Vec3 _toolWorld{};
    bool _toolSeen = false;
    float _paintProgress = 0;
    bool _isPainting = false;
    Color _selectedColour{};
    bool _revealStarted = false;
    bool _revealFinished = false;
    int _votes = 0;
    float _lastVote = 0;
    bool _stageFinished = false;
    bool _lastStageWon = false;

    // The painting of the current stage.
    AutoplayPaintPlan _plan;
    bool _planned = false;
    Brush _brush = Brush::Choose;
    float _brushSince = 0;
    size_t _pass = 0;
    size_t _stroke = 0;
    float _along = 0;
    float _speed = 0;        // canvas widths per second along a stroke
    float _paintedTime = 0;  // seconds with painting on in this stage
    int _coats = 0;
    int _selectTries = 0;
    // The canvas's texture coordinates in its local space: local = origin + uvX·u + uvY·v.
    Vec3 _uvOrigin{}, _uvX{}, _uvY{};
    float _toolSpeed = 1;  // tool units per screen height of drag
    Vec2 _toolMin{}, _toolMax{};
    float _armDelay = 0.75f;  // seconds of holding before the brush paints

    Subscriptions _subscriptions;
};

/// The source the command line's --autoplay N uses.
std::unique_ptr<AutoplayPlayer> MakeAutoplay(int stages);

}  // namespace pd
