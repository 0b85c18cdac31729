#include "game/painting/PaintingFinishButtonView.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/painting/PaintingControllerChannels.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void PaintingFinishButtonView::OnAttach() {
    ClickRelay::OnAttach();
    _transform = &transform();
    _image = GetComponentInChildren<Image>();
    Subscriptions& subs = subscriptions();
    subs.Add<&PaintingFinishButtonView::OnStageStarted>(StagesControllerChannels::StageStarted, this);
    subs.Add<&PaintingFinishButtonView::OnPaintingChanged>(PaintingControllerChannels::IsPaintingChanged, this);
}

void PaintingFinishButtonView::OnTick() {
    // Only painting time counts, and it is not reset when painting stops.
    if (_isPainting) _showButtonDelayTimer += Time::deltaTime();
    if (_showButtonDelayTimer < _showButtonDelayTime) return;
    if (_image) _image->color = Lerp(_image->color, Color::White(), Time::deltaTime() * _buttonAppearSpeed);
    if (Button* b = button()) b->interactable = true;
    // Pulses between 1.0 and 1.1 with a period of pi / 2 seconds.
    const float pulse = std::fabs(std::sin(2.0f * Time::time()) * 0.1f);
    _transform->SetLocalScale(Vec3::One() + Vec3::One() * pulse);
}

void PaintingFinishButtonView::OnStageStarted(int) {
    _isPainting = false;
    _showButtonDelayTimer = 0;
    if (_image) _image->color = Color(1, 1, 1, 0);
    if (Button* b = button()) b->interactable = false;
}

void PaintingFinishButtonView::OnPaintingChanged(bool isPainting) { _isPainting = isPainting; }

void PaintingFinishButtonView::OnButtonClicked() { FinishPaintingRequested.Raise(); }

}  // namespace pd
