/*
 * Runs one paint blob: Initialize gives it a colour and a material, and a tap raises its two
 * channels. The tap itself does not mark the blob as selected; only a ColorChanged announcement
 * sets that flag, and OnTick then eases the blend shape towards it.
 */
#include "game/painting/PaintColorView.h"

#include <algorithm>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/contest/PaintColorConfig.h"
#include "game/painting/PaintingControllerChannels.h"

namespace pd {

void PaintColorView::OnAttach() {
    subscriptions().Add<&PaintColorView::OnColorChanged>(PaintingControllerChannels::ColorChanged, this);
}

void PaintColorView::Initialize(PaintColorConfig* config) {
    _colorConfig = config;
    _renderer = GetComponentInChildren<SkinnedMeshRenderer>();
    _transform = &transform();
    // A material of its own, so colouring one blob never affects another.
    if (_renderer && _renderer->sharedMaterial()) {
        auto own = Material::Copy(*_renderer->sharedMaterial());
        // MaterialColor is only what the blob looks like; selection compares the config's color
        // field instead.
        if (config) own->color = config->MaterialColor;
        _renderer->SetMaterial(0, own);
    }
    _transform->SetLocalScale(Vec3::Zero());
}

void PaintColorView::ChangeAnimationState(float state) {
    if (_transform) _transform->SetLocalScale({state, state, state});
}

void PaintColorView::OnTick() {
    if (!_renderer) return;
    const float w = _renderer->GetBlendShapeWeight(0);
    const float target = _isSelected ? 100.0f : 0.0f;
    const float rate = _isSelected ? 8.0f : 1.0f;
    // Capped at 1 so a long tick lands on the target without overshooting. Selected, from weight
    // 0, a tick of 0.05 s gives 100 * 0.4 = 40, while 0.2 s would give a factor of 1.6 and stops
    // at 100.
    _renderer->SetBlendShapeWeight(0, w + (target - w) * std::min(1.0f, Time::deltaTime() * rate));
}

void PaintColorView::OnPointerClick() {
    // The colour changes before the tool starts its swing.
    RequestColorSelect.Raise(_colorConfig);
    PaintTouched.Raise(transform().position());
}

// Blobs with equal colours are selected together, and a blob without a config is never selected.
void PaintColorView::OnColorChanged(Color newColor) {
    // Engine colour equality: summed squared difference below 9.9999994e-11.
    _isSelected = _colorConfig && newColor == _colorConfig->color;
}

}  // namespace pd
