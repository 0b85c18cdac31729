// Sections: 1. channels; 2. the round, step by step; 3. painting.

#include "game/devtools/AutoplayPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/app/Screen.h"
#include "engine/config/AssetDatabase.h"
#include "engine/input/ClickTargets.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/contest/DisplayControllerChannels.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/contest/JudgesConfig.h"
#include "game/contest/JudgesControllerChannels.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/painting/PaintingCanvasSpawnerViewChannels.h"
#include "game/painting/PaintingConfig.h"
#include "game/painting/PaintingControllerChannels.h"
#include "game/painting/PaintingToolViewChannels.h"
#include "game/stages/StagesControllerChannels.h"
#include "packages/meshpaint/PaintDecal.h"

namespace pd {

namespace {
using Event = RawInput::PointerEventType;
constexpr float kSettle = 0.6f;  // seconds between actions, like a person reading the screen
constexpr float kRetry = 1.0f;   // seconds before a tap that did nothing is tried again
// The finish button shows after six seconds of painting; a little more, so
// a person would see it.
constexpr float kPaintAtLeast = 6.3f;
// Painting speed along a stroke, in canvas widths per second: the whole plan
// in about kPaintBudget seconds, never slower than a calm hand or faster
// than a quick scribble.
constexpr float kPaintBudget = 9.0f;
// The plan's total length divided by the budget is clamped to this range: 20 canvas widths give 20
// / 9 = 2.2 widths per second, while 60 would give 6.7 and are held at 4.5, so that plan takes
// about 13 seconds.
constexpr float kMinSpeed = 1.3f, kMaxSpeed = 4.5f;
constexpr float kTravelPixels = 40;   // finger travel per frame with the brush lifted
constexpr float kArrived = 1.5f;      // pixels of error that count as on the point
constexpr float kSwapSeconds = 0.6f;  // the brush's swing to a paint blob and back
// The hand wobbles a little across the stroke: amplitude and wavelength in canvas widths.
constexpr float kWobble = 0.0025f, kWobbleWave = 0.09f;
// Upper bound on the votes waited for before the judging phase is reported, however many timings
// the judges' config lists.
constexpr int kMaxVotes = 5;

// Compares squared distance over all four channels, alpha included, so 1e-6 means a distance below
// 0.001. The tolerance absorbs float rounding between the config's colour and the one the channel
// delivers.
bool SameColour(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-6f;
}
}  // namespace

const char* AutoplayPlayer::PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Menu:
            return "menu";
        case Phase::Painting:
            return "painting";
        case Phase::Reveal:
            return "reveal";
        case Phase::Judging:
            return "judging";
        case Phase::Result:
            return "result";
    }
    return "?";
}

// ---- 1. Channels -------------------------------------------------------------

AutoplayPlayer::AutoplayPlayer(int stages) : _stages(stages) {
    // The handlers only record what they are told; every decision is taken later in Poll. An event
    // therefore takes effect at the next poll, whichever order the channels fire in within a
    // frame.
    auto& s = _subscriptions;
    s.Add<&AutoplayPlayer::OnStageSpawned>(StagesControllerChannels::RequestStageSpawn, this);
    s.Add<&AutoplayPlayer::OnItemSpawned>(DisplayControllerChannels::DisplayItemSpawnRequested, this);
    s.Add<&AutoplayPlayer::OnCanvasSpawned>(PaintingCanvasSpawnerViewChannels::CanvasSpawned, this);
    s.Add<&AutoplayPlayer::OnToolMoved>(PaintingToolViewChannels::WorldPositionChanged, this);
    s.Add<&AutoplayPlayer::OnPaintingReady>(PaintingControllerChannels::PaintingReadyChanged, this);
    s.Add<&AutoplayPlayer::OnPaintingChanged>(PaintingControllerChannels::IsPaintingChanged, this);
    s.Add<&AutoplayPlayer::OnColourChanged>(PaintingControllerChannels::ColorChanged, this);
    s.Add<&AutoplayPlayer::OnRevealingStarted>(RevealingControllerChannels::RevealingStarted, this);
    s.Add<&AutoplayPlayer::OnRevealingFinished>(RevealingControllerChannels::RevealingFinished, this);
    s.Add<&AutoplayPlayer::OnJudgeDecided>(JudgesControllerChannels::JudgeDecided, this);
    s.Add<&AutoplayPlayer::OnStageFinished>(StagesControllerChannels::StageFinished, this);
}

std::unique_ptr<AutoplayPlayer> MakeAutoplay(int stages) { return std::make_unique<AutoplayPlayer>(stages); }

void AutoplayPlayer::OnStageSpawned(int stage, StageConfig*) {
    _stage = stage;
    // Baseline for the frame count logged when the stage ends.
    _stageSpawnFrame = Time::frameCount();
}

void AutoplayPlayer::OnItemSpawned(DisplayItemConfig* item) { _item = item; }

void AutoplayPlayer::OnCanvasSpawned(PaintableCanvasView* canvas) { _canvas = canvas; }

void AutoplayPlayer::OnToolMoved(Vec3 world) {
    _toolWorld = world;
    _toolSeen = true;
}

void AutoplayPlayer::OnJudgeDecided(int, bool) {
    ++_votes;
    // The time is kept as well as the count because the judging phase is reported a moment after
    // the last vote, not on it.
    _lastVote = Time::time();
}

void AutoplayPlayer::OnStageFinished(int, bool success) {
    _stageFinished = true;
    _lastStageWon = success;
}

// ---- 2. The round, step by step -----------------------------------------------

void AutoplayPlayer::Next(Step s) {
    // Restarting the clock here is what makes the waits in Poll count from entry into the step, so
    // a step should be changed through this method and not by assigning _step.
    _step = s;
    _stepStart = Time::time();
}

// Later calls for a phase do nothing until WaitStart clears the flags, so steps that retry a tap
// may call this every time. The round is _stagesPlayed + 1 because that counter rises only after
// the Result phase has been reported.
void AutoplayPlayer::Report(Phase phase) {
    bool& done = _reported[static_cast<int>(phase)];
    if (done) return;
    done = true;
    if (_phaseHook) _phaseHook(_stagesPlayed + 1, phase);
}

// Sends only the press; _releaseNext makes the following Poll send the release at the same
// position. _lastTap is set only when the element was found, so a missing button does not start
// the retry pause.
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

// Runs one frame of the round: first the release owed from a tap, otherwise the current step.
// Steps move on when a channel has confirmed the change or enough time has passed since Next.
void AutoplayPlayer::Poll(RawInput& out) {
    // Counted ahead of the early return below so that no painting frame is lost. PaintFrame
    // compares the sum with kPaintAtLeast.
    if (_isPainting && _step == Step::Paint) _paintedTime += Time::deltaTime();
    // The release takes a poll of its own, so a press and its release never share a frame and the
    // step logic cannot add another event in between.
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
            if (since < kSettle || !ClickTargets::Find("StartGameButton", nullptr)) break;
            // A new round begins here, so all phases may be reported again. This has to come
            // before the Menu report, which would otherwise be swallowed by the previous round's
            // flag.
            std::fill(std::begin(_reported), std::end(_reported), false);
            Report(Phase::Menu);
            if (TapWhenVisible("StartGameButton", out)) {
                // Dropping the flag makes PaintFrame build a fresh plan for the new stage; the
                // painted time also starts again for each stage.
                _planned = false;
                _paintedTime = 0;
                Next(Step::Paint);
            }
            break;
        case Step::Paint:
            if (since >= kSettle) PaintFrame(out);
            break;
        case Step::Finish:
            // The reveal channel, not the tap, ends this step: the finish button is tapped again
            // after each kRetry pause until the reveal has really started. PaintFrame clears
            // _revealStarted on the way in.
            if (_revealStarted) {
                // Cleared before the tap that turns the canvases, so EndReveal cannot act on the
                // previous round's signal.
                _revealFinished = false;
                Next(Step::Reveal);
            } else if (since >= kSettle && retryDue) {
                // Reported before the tap so the hook still sees the painting on screen. The same
                // order holds for the other phases that end in a tap.
                Report(Phase::Painting);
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
                // Verdict state is cleared before WaitVerdict begins, so votes and a finish signal
                // from the previous round do not count towards this one.
                _stageFinished = false;
                _votes = 0;
                Next(Step::WaitVerdict);
            } else if (since >= 1.2f && retryDue) {
                Report(Phase::Reveal);
                TapScreen(out);
            }
            break;
        case Step::WaitVerdict: {
            // The last card is up a little after the last vote.
            int votes = kMaxVotes;
            // One vote fewer than there are timings is expected, capped at kMaxVotes: four timings
            // mean three votes, eight mean five. Without a judges config the cap itself is used.
            if (auto judges = AssetDatabase::Main().All<JudgesConfig>(); !judges.empty())
                votes = std::min(kMaxVotes, static_cast<int>(judges.front()->judgingTimings.size()) - 1);
            // A finished stage also triggers the report, so the Judging phase is not skipped when
            // the verdict arrives before the vote count or the 0.8 second pause is complete.
            if ((_votes >= votes && now - _lastVote >= 0.8f) || _stageFinished) Report(Phase::Judging);
            if (_stageFinished) Next(Step::WaitContinue);
            break;
        }
        case Step::WaitContinue:
            // The continue button ignores taps for its first second.
            if (since < 1.2f || !ClickTargets::Find("ContinueButton", nullptr)) break;
            Report(Phase::Result);
            if (TapWhenVisible("ContinueButton", out)) {
                // Counted before the log line and the test for the last round: with two stages
                // asked for, the second continue tap makes this 2 and leads to Done.
                ++_stagesPlayed;
                _stagesWon += _lastStageWon;
                Log::Info("Autoplay: stage " + std::to_string(_stage + 1) + " (round " + std::to_string(_stagesPlayed) +
                          " of " + std::to_string(_stages) + "), item \"" + (_item ? _item->itemId : "") +
                          "\": " + (_lastStageWon ? "won" : "lost") + " after " +
                          std::to_string(Time::frameCount() - _stageSpawnFrame) + " frames (" +
                          std::to_string(_stagesWon) + " won so far)");
                Next(_stagesPlayed >= _stages ? Step::Done : Step::WaitStart);
            }
            break;
        case Step::Done:
            if (since >= kSettle) Application::Quit(0);
            break;
    }
}

// ---- 3. Painting ----------------------------------------------------------------

bool AutoplayPlayer::MakePlan() {
    // A false result is not final: PaintFrame calls again on the next frame until the item, its
    // picture and the canvas are all there.
    if (!_item || !_canvas || _item->itemColors.empty() || _item->enemyPaintings.empty() ||
        !_item->enemyPaintings.front())
        return false;
    const Renderer* renderer = _canvas->canvasRenderer();
    if (!renderer || !renderer->mesh || renderer->mesh->indices.size() < 3) return false;
    const auto painting = AssetDatabase::Main().All<PaintingConfig>();
    if (painting.empty()) return false;
    const PaintingConfig& config = *painting.front();
    // Kept above zero because the conversions between canvas distance and finger pixels divide by
    // it.
    _toolSpeed = config.toolMoveSpeed > 0 ? config.toolMoveSpeed : 1.0f;
    // Each limit pair holds the lower bound in x and the upper bound in y; here they are regrouped
    // into a minimum and a maximum corner.
    _toolMin = {config.toolMoveLimitHorizontal.x, config.toolMoveLimitVertical.x};
    _toolMax = {config.toolMoveLimitHorizontal.y, config.toolMoveLimitVertical.y};
    _armDelay = config.paintActivateDelay > 0 ? config.paintActivateDelay : 0.75f;

    // Texture coordinates over the canvas's face, from its first triangle.
    const Mesh& mesh = *renderer->mesh;
    const Vec3 p0 = mesh.positions[mesh.indices[0]], p1 = mesh.positions[mesh.indices[1]],
               p2 = mesh.positions[mesh.indices[2]];
    const Vec2 t0 = mesh.uvs[mesh.indices[0]], t1 = mesh.uvs[mesh.indices[1]], t2 = mesh.uvs[mesh.indices[2]];
    const Vec3 e1 = p1 - p0, e2 = p2 - p0;
    const Vec2 d1 = t1 - t0, d2 = t2 - t0;
    const float det = d1.x * d2.y - d2.x * d1.y;
    // A triangle with no area in texture space cannot define the two axes, and dividing by this
    // determinant would blow up.
    if (std::fabs(det) < 1e-12f) return false;
    // Solves e1 = uvX·d1.x + uvY·d1.y and e2 = uvX·d2.x + uvY·d2.y for the two axes. With d1 = (1,
    // 0) and d2 = (1, 1) the determinant is 1, uvX is e1 and uvY is e2 - e1. This holds for the
    // whole canvas only if it is flat and evenly mapped.
    _uvX = (e1 * d2.y - e2 * d1.y) / det;
    _uvY = (e2 * d1.x - e1 * d2.x) / det;
    // Steps back from the first corner to the local point where both texture coordinates are zero.
    _uvOrigin = p0 - _uvX * t0.x - _uvY * t0.y;

    std::vector<Color> colours;
    // A missing colour keeps its place as white, so a pass's colorIndex still matches the item's
    // list and the paint blob's number.
    for (const PaintColorConfig* c : _item->itemColors) colours.push_back(c ? c->color : Color::White());
    // The config gives the radius in pixels of the reference decal size; the plan wants a fraction
    // of the canvas width.
    const float radius = config.paintDecalRadius / static_cast<float>(PaintDecal::kReferenceSize);
    _plan = AutoplayPaintPlan::Make(AutoplayPaintPlan::FindRegions(*_item->enemyPaintings.front(), colours),
                                    static_cast<int>(colours.size()), radius);
    _speed = std::clamp(_plan.TotalLength() / kPaintBudget, kMinSpeed, kMaxSpeed);
    _pass = _stroke = 0;
    _coats = 0;
    _brush = Brush::Choose;
    _brushSince = Time::time();
    return true;
}

Vec2 AutoplayPlayer::ToolUv() const {
    // Works in the canvas's local space, where the axes were derived, so moving or turning the
    // canvas needs no new plan.
    const Vec3 q = _canvas->transform().InverseTransformPoint(_toolWorld) - _uvOrigin;
    // Solve q = u·uvX + v·uvY in the canvas's plane.
    const float a = Vec3::Dot(_uvX, _uvX), b = Vec3::Dot(_uvX, _uvY), c = Vec3::Dot(_uvY, _uvY);
    const float qx = Vec3::Dot(q, _uvX), qy = Vec3::Dot(q, _uvY);
    // The axes need not be perpendicular or of equal length, hence the full two-by-two solve. Any
    // offset of the tool off the canvas plane drops out in the dot products.
    const float det = a * c - b * b;
    if (std::fabs(det) < 1e-20f) return {0.5f, 0.5f};
    return {(qx * c - qy * b) / det, (qy * a - qx * b) / det};
}

void AutoplayPlayer::Steer(Vec2 uv, float maxPixels, RawInput& out) {
    // The tool moves in a plane parallel to the canvas, along its axes, and
    // cannot leave its limits: aim at the nearest point it can reach.
    Vec3 target = _uvOrigin + _uvX * uv.x + _uvY * uv.y;
    target.x = std::clamp(target.x, _toolMin.x, _toolMax.x);
    target.y = std::clamp(target.y, _toolMin.y, _toolMax.y);
    const Vec3 now = _canvas->transform().InverseTransformPoint(_toolWorld);
    // Local distance over tool speed gives screen heights, times the height gives pixels: 0.5
    // units at speed 2 on a 1000 pixel high screen is a 250 pixel drag.
    Vec2 drag = Vec2{target.x - now.x, target.y - now.y} / _toolSpeed * static_cast<float>(Screen::height());
    const float length = drag.Length();
    if (length > maxPixels) drag = drag * (maxPixels / length);
    // The drag is added to the finger's last position, not computed as an absolute place. The
    // error is measured afresh from the brush on each call, so a small miss is corrected on the
    // next frame.
    _position = _position + drag;
    _position.x = std::clamp(_position.x, 1.0f, static_cast<float>(Screen::width() - 1));
    _position.y = std::clamp(_position.y, 1.0f, static_cast<float>(Screen::height() - 1));
    out.pointerEvents.push_back({Event::Move, _position});
}

float AutoplayPlayer::UvPixels(Vec2 d) const {
    return (_uvX * d.x + _uvY * d.y).Length() / _toolSpeed * static_cast<float>(Screen::height());
}

// Shifts the press point from near the screen centre by the brush's offset from the canvas origin,
// in the same pixels Steer uses: 0.2 units right at speed 1 and height 1000 puts it 200 pixels
// right.
Vec2 AutoplayPlayer::PressPosition() const {
    Vec2 at{Screen::width() * 0.5f, Screen::height() * 0.47f};
    if (_toolSeen && _canvas) {
        const Vec3 local = _canvas->transform().InverseTransformPoint(_toolWorld);
        at = at + Vec2{local.x, local.y} / _toolSpeed * static_cast<float>(Screen::height());
    }
    return at;
}

void AutoplayPlayer::Press(RawInput& out) {
    _position = PressPosition();
    out.pointerEvents.push_back({Event::Down, _position});
    _pointerDown = true;
}

void AutoplayPlayer::Release(RawInput& out) {
    // Makes a release without a press harmless, so PaintFrame may call this while it is only
    // waiting for painting to stop.
    if (!_pointerDown) return;
    out.pointerEvents.push_back({Event::Up, _position});
    _pointerDown = false;
}

// Returns the point `along` canvas widths from the stroke's start, or its last point when that
// lies beyond the end. The stroke must have at least one point and `length` must not be null; it
// receives the full length.
Vec2 AutoplayPlayer::StrokePoint(const AutoplayPaintPlan::Stroke& s, float along, float* length) const {
    float walked = 0;
    Vec2 at = s.points.front();
    bool placed = false;
    for (size_t i = 1; i < s.points.size(); ++i) {
        const Vec2 d = s.points[i] - s.points[i - 1];
        const float l = d.Length();
        if (!placed && walked + l >= along) {
            const float f = l > 0 ? (along - walked) / l : 0;
            at = s.points[i - 1] + d * f;
            // (-d.y, d.x) / l is the unit vector across the segment, so the wobble shifts the
            // brush sideways by at most kWobble. The sine is zero at the start and peaks a quarter
            // wave on, at 0.0225 widths.
            if (l > 0) at = at + Vec2{-d.y, d.x} * (kWobble / l * std::sin(2 * Mathf::PI * along / kWobbleWave));
            placed = true;
        }
        // The walk goes on after the point is found because the caller needs the whole length to
        // know when the stroke is done.
        walked += l;
    }
    if (!placed) at = s.points.back();
    *length = walked;
    return at;
}

// Advances the brush by one state per frame. Choose either goes through SelectColour and WaitSwap
// and back to itself, or on to Approach, Travel and Draw, which returns to Choose for the next
// stroke.
void AutoplayPlayer::PaintFrame(RawInput& out) {
    if (!_planned) {
        if (!MakePlan()) return;  // the stage's canvas and item are on their way
        _planned = true;
    }
    const float now = Time::time();
    const float dt = std::max(Time::deltaTime(), 1e-4f);
    auto brush = [this, now](Brush b) {
        _brush = b;
        _brushSince = now;
    };
    switch (_brush) {
        case Brush::Choose: {
            if (_pass >= _plan.passes.size()) {
                if (_paintedTime >= kPaintAtLeast || _plan.passes.empty()) {
                    // Stays here until the finger is up and the channel says painting has stopped;
                    // only then does the step change, so the finish button is not tapped in
                    // mid-stroke.
                    if (_isPainting || _pointerDown) {
                        Release(out);
                        return;
                    }
                    Next(Step::Finish);
                    _revealStarted = false;
                    return;
                }
                // Not long enough for the finish button: another coat of the biggest region.
                _pass = 0;
                _stroke = 0;
                // A count above zero also tells Draw to jump past the last pass once the first is
                // covered, which brings the time check above round again.
                ++_coats;
            }
            // Dip into the pass's colour unless the brush holds it; a tap that
            // did not take is tried again, twice.
            const int colour = _plan.passes[_pass].colorIndex;
            const PaintColorConfig* wanted = _item->itemColors[static_cast<size_t>(colour)];
            // After three taps without the colour arriving the stroke is painted with whatever the
            // brush holds, so a blob that does not respond cannot stall the round.
            const bool dip = wanted && !SameColour(_selectedColour, wanted->color) && _selectTries < 3;
            if (!dip) _selectTries = 0;
            brush(dip ? Brush::SelectColour : Brush::Approach);
            return;
        }
        case Brush::SelectColour:
            if (_pointerDown) {
                Release(out);
                return;
            }
            // The tap on the blob waits until painting has stopped and this state is 0.2 seconds
            // old, keeping it apart from the stroke's release.
            if (_isPainting || now - _brushSince < 0.2f) return;
            if (TapWhenVisible("PaintBlob" + std::to_string(_plan.passes[_pass].colorIndex), out)) {
                ++_selectTries;
                brush(Brush::WaitSwap);
            }
            return;
        case Brush::WaitSwap:
            // Back to Choose rather than straight on, so the colour reported by the channel is
            // compared again and a failed dip is repeated.
            if (now - _brushSince >= kSwapSeconds) brush(Brush::Choose);
            return;
        case Brush::Approach: {
            if (_pointerDown) {
                Release(out);  // lift the brush off the canvas first
                return;
            }
            // Down again once the hold-to-paint timer has fallen far enough
            // that the brush reaches the stroke's start before it paints.
            const Vec2 start = _plan.passes[_pass].strokes[_stroke].points.front();
            const float pixels = UvPixels(start - (_toolSeen ? ToolUv() : Vec2{0.5f, 0.5f}));
            const float frames = std::ceil(pixels / kTravelPixels) + 3;
            // Example: 200 pixels take 5 frames plus 3 spare; at 60 frames per second that is
            // 0.133 seconds, or 0.178 of a 0.75 second delay, so the press waits until progress is
            // at most 0.822.
            if (_paintProgress <= 1.0f - frames * dt / _armDelay) {
                Press(out);
                brush(Brush::Travel);
            }
            return;
        }
        case Brush::Travel: {
            if (!_toolSeen) return;  // the first drag of the game tells where the brush is
            const Vec2 start = _plan.passes[_pass].strokes[_stroke].points.front();
            // Painting that begins more than 6 pixels from the start would leave a mark outside
            // the stroke, so the approach is repeated.
            if (_isPainting && UvPixels(ToolUv() - start) > kArrived * 4) {
                brush(Brush::Approach);  // armed on the way: lift and come again
                return;
            }
            // Also runs once the brush is there, which keeps it on the start point while the hold
            // timer fills.
            Steer(start, kTravelPixels, out);
            if (_isPainting) {
                _along = 0;
                brush(Brush::Draw);
            }
            return;
        }
        case Brush::Draw: {
            const auto& stroke = _plan.passes[_pass].strokes[_stroke];
            float length = 0;
            _along += _speed * dt;
            const Vec2 target = StrokePoint(stroke, _along, &length);
            // The travel cap is effectively off here, since the target moves only a little each
            // frame and the brush must keep up. On the last frame the target is the stroke's end
            // point.
            Steer(target, 1e9f, out);
            if (_along >= length) {
                // The finger is still down when Choose takes over; Approach or SelectColour lifts
                // it before anything else happens.
                if (++_stroke >= _plan.passes[_pass].strokes.size()) {
                    _stroke = 0;
                    // A second coat covers the biggest region only.
                    _pass = _coats > 0 ? _plan.passes.size() : _pass + 1;
                }
                brush(Brush::Choose);
            }
            return;
        }
    }
}

}  // namespace pd
