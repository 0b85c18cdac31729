/*
 * Sits between input and the painting views: it takes drags, colour picks, item spawns and finish
 * requests from other channels and answers on its own, while each tick advances the hold timer. A
 * colour pick and an item's first colour both go through OnColorSelectRequested, which keeps the
 * stored colour, the decal and ColorChanged in step.
 */
#include "game/painting/PaintingController.h"

#include "engine/app/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/contest/DisplayControllerChannels.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/contest/PaintColorConfig.h"
#include "game/painting/InputControllerChannels.h"
#include "game/painting/PaintColorViewChannels.h"
#include "game/painting/PaintingFinishButtonViewChannels.h"
#include "packages/meshpaint/PaintDecal.h"

namespace pd {

void PaintingController::OnAttach() {
    // May be null; a colour selection then skips the decal but is still stored and announced.
    _paintDecal = GetComponentInChildren<PaintDecal>();
    Subscriptions& subs = subscriptions();
    subs.Add<&PaintingController::OnDrag>(InputControllerChannels::OnDrag, this);
    subs.Add<&PaintingController::OnColorSelectRequested>(PaintColorViewChannels::RequestColorSelect, this);
    subs.Add<&PaintingController::OnItemSpawned>(DisplayControllerChannels::DisplayItemSpawnRequested, this);
    subs.Add<&PaintingController::OnPaintingFinishedRequested>(
        PaintingFinishButtonViewChannels::FinishPaintingRequested, this);
}

void PaintingController::OnDrag(Vec2 dragVector) { ToolMoveRequested.Raise(dragVector); }

void PaintingController::HandleDelayedPainting() {
    // With a delay of 0.75 s and a tick of 0.015 s, holding adds 0.02 and letting go takes off
    // 0.04, so a full timer empties in 0.375 s.
    const float rate = (Time::deltaTime() / _config->paintActivateDelay) * (Input::GetMouseButton(0) ? 1.0f : -2.0f);
    _paintDelayTimer = Clamp01(_paintDelayTimer + rate);
    // Raised before the state change below, so listeners receive the value 1 ahead of
    // IsPaintingChanged(true).
    PaintingReadyChanged.Raise(_paintDelayTimer);
    // Exact comparisons: the clamp makes 1 reachable.
    if (_paintDelayTimer == 1.0f && !_isPainting) {
        _isPainting = true;
        IsPaintingChanged.Raise(true);
    }
    // A single released tick of non-zero length brings the timer under 1, so painting stops at
    // once and resumes only when the timer has climbed back.
    if (_paintDelayTimer != 1.0f && _isPainting) {
        _isPainting = false;
        IsPaintingChanged.Raise(false);
    }
}

void PaintingController::OnColorSelectRequested(PaintColorConfig* colorConfig) {
    if (!colorConfig) return;
    _currentColor = colorConfig;
    if (_paintDecal) _paintDecal->color = colorConfig->color;
    ColorChanged.Raise(_currentColor->color);
}

void PaintingController::OnItemSpawned(DisplayItemConfig* itemConfig) {
    if (!itemConfig || itemConfig->itemColors.empty()) {
        // Content validation requires a colour per item; keep the last one.
        Log::Warning("PaintingController: the display item has no colour; the brush keeps its colour");
        return;
    }
    OnColorSelectRequested(itemConfig->itemColors.front());
}

void PaintingController::OnPaintingFinishedRequested() { PaintingFinished.Raise(); }

}  // namespace pd
