/*
 * Bends the brush tip against the drag and lets it ease back. Drags change _currentBendVector, the
 * tick shrinks it while painting is off, and the result becomes one rotation shared by the tip
 * transforms.
 */
#include "game/painting/PaintingToolTipView.h"

#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/time/Time.h"
#include "game/painting/PaintingControllerChannels.h"

namespace pd {

void PaintingToolTipView::RemapReferences(const CloneMap& map) {
    // Taking each pointer by reference lets Remap change the list's own entries.
    for (auto*& t : tipTransforms) map.Remap(t);
    map.Remap(tipRenderer);
}

void PaintingToolTipView::OnAttach() {
    // The tip gets its own copy of the material, so that OnColorChanged does not recolour other
    // objects using the original.
    if (tipRenderer && tipRenderer->sharedMaterial())
        tipRenderer->SetMaterial(0, Material::Copy(*tipRenderer->sharedMaterial()));
    Subscriptions& subs = subscriptions();
    subs.Add<&PaintingToolTipView::OnToolMoveRequested>(PaintingControllerChannels::ToolMoveRequested, this);
    subs.Add<&PaintingToolTipView::OnPaintingChanged>(PaintingControllerChannels::IsPaintingChanged, this);
    subs.Add<&PaintingToolTipView::OnColorChanged>(PaintingControllerChannels::ColorChanged, this);
}

void PaintingToolTipView::OnTick() {
    // Straightening comes first so that the rotation applied this tick already includes it.
    HandleBrushStraighten();
    HandleApplyRotation();
}

void PaintingToolTipView::OnToolMoveRequested(Vec2 move) {
    // Applied whether or not painting is on, also during a colour swap.
    const float y = Clamp(_currentBendVector.y - move.y * _config->toolTipBendSpeed, -1.0f, 1.0f);
    // At speed 1 a drag of 0.2 along x takes z from 0 to -0.2.
    const float z = Clamp(_currentBendVector.z - move.x * _config->toolTipBendSpeed, -1.0f, 1.0f);
    _currentBendVector = {0, y, z};
}

void PaintingToolTipView::OnPaintingChanged(bool isPainting) { _isPainting = isPainting; }

void PaintingToolTipView::OnColorChanged(Color newColor) {
    if (tipRenderer && tipRenderer->sharedMaterial()) tipRenderer->sharedMaterial()->color = newColor;
}

void PaintingToolTipView::HandleBrushStraighten() {
    if (_isPainting) return;  // held while painting
    // At speed 1 a tick of 0.02 s removes 2% of the remaining bend, so the tip slows as it
    // straightens.
    _currentBendVector = Lerp(_currentBendVector, Vec3::Zero(), Time::deltaTime() * _config->toolTipBendSpeed);
}

void PaintingToolTipView::HandleApplyRotation() {
    // With a ratio of 20, a bend of -0.2 gives -4 degrees, and the clamp on the bend limits each
    // axis to 20 degrees either way.
    const Quat r = Quat::Euler(_currentBendVector * _config->toolTipBendRatio);
    for (Transform* t : tipTransforms)
        if (t) t->SetLocalRotation(r);
}

}  // namespace pd
