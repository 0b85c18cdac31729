/*
 * A stage start resets the button, IsPaintingChanged tells it whether time counts, and the tick
 * adds that time up and, past the threshold, fades, enables and pulses the button. _visibility
 * holds the fade, and ApplyVisibility passes it on to the UI.
 */
#include "game/painting/PaintingFinishButtonView.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/painting/PaintingControllerChannels.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void PaintingFinishButtonView::OnAttach() {
    // This override replaces the base version, so ClickRelay's own attach has to be called
    // explicitly.
    ClickRelay::OnAttach();
    _transform = &transform();
    _image = GetComponentInChildren<Image>();
    _group = GetComponent<CanvasGroup>();
    Subscriptions& subs = subscriptions();
    subs.Add<&PaintingFinishButtonView::OnStageStarted>(StagesControllerChannels::StageStarted, this);
    subs.Add<&PaintingFinishButtonView::OnPaintingChanged>(PaintingControllerChannels::IsPaintingChanged, this);
}

void PaintingFinishButtonView::OnTick() {
    // Only painting time counts, and it is not reset when painting stops.
    if (_isPainting) _showButtonDelayTimer += Time::deltaTime();
    if (_showButtonDelayTimer < _showButtonDelayTime) return;
    // Each tick closes the fraction dt × speed of the remaining fade.
    _visibility = Lerp(_visibility, 1.0f, Time::deltaTime() * _buttonAppearSpeed);
    // With ticks of 0.02 s the visibility runs 0.04, 0.0784 and so on, slowing as it nears 1.
    // Clicks are enabled from the first of these ticks, not at the end of the fade.
    ApplyVisibility(true);
    if (Button* b = button()) b->interactable = true;
    // Pulses between 1.0 and 1.1 with a period of pi / 2 seconds.
    const float pulse = std::fabs(std::sin(2.0f * Time::time()) * 0.1f);
    // Sets the scale outright, so a scale given in the scene is overwritten.
    _transform->SetLocalScale(Vec3::One() + Vec3::One() * pulse);
}

void PaintingFinishButtonView::OnStageStarted(int) {
    // Time counts again only after the next IsPaintingChanged(true).
    _isPainting = false;
    _showButtonDelayTimer = 0;
    _visibility = 0;
    ApplyVisibility(false);
    if (Button* b = button()) b->interactable = false;
}

void PaintingFinishButtonView::ApplyVisibility(bool takesTaps) {
    if (_group) {
        _group->alpha = _visibility;
        _group->blocksRaycasts = takesTaps;
    } else if (_image) {
        // Without a group only the alpha changes here; the button's interactable flag alone holds
        // clicks back.
        _image->color.a = _visibility;
    }
}

void PaintingFinishButtonView::OnPaintingChanged(bool isPainting) { _isPainting = isPainting; }

void PaintingFinishButtonView::OnButtonClicked() { FinishPaintingRequested.Raise(); }

}  // namespace pd
