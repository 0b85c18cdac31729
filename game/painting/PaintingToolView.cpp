/*
 * Drives the tool's transforms from three inputs: drag steps move the root and tilt
 * rotationHandle, hold progress dips distanceHandle, and a tap on a blob starts a timed swing of
 * both handles. The inputs arrive through the channels subscribed in OnAttach, while the swing
 * advances once per tick. _swappingColor arbitrates between them: while it is set, drags and dips
 * are dropped, since they would write the same handles as the swing.
 */
#include "game/painting/PaintingToolView.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/CloneMap.h"
#include "engine/time/Time.h"
#include "game/painting/PaintColorViewChannels.h"
#include "game/painting/PaintingControllerChannels.h"

namespace pd {

void PaintingToolView::RemapReferences(const CloneMap& map) {
    map.Remap(distanceHandle);
    map.Remap(rotationHandle);
}

void PaintingToolView::OnAttach() {
    _transformCached = &transform();
    Subscriptions& subs = subscriptions();
    subs.Add<&PaintingToolView::OnToolMoveRequested>(PaintingControllerChannels::ToolMoveRequested, this);
    subs.Add<&PaintingToolView::OnPaintingReadyChanged>(PaintingControllerChannels::PaintingReadyChanged, this);
    subs.Add<&PaintingToolView::OnPaintTouched>(PaintColorViewChannels::PaintTouched, this);
}

void PaintingToolView::OnStart() { _transformCached->SetLocalRotation(Quat::Euler(_config->toolRotation)); }

void PaintingToolView::OnToolMoveRequested(Vec2 dir) {
    if (_swappingColor) return;  // ignored, not queued
    const PaintingConfig& c = *_config;
    // The clamp applies to the stored position, so pushing against a limit
    // accumulates nothing.
    const float x =
        Clamp(_currentPosition.x + dir.x * c.toolMoveSpeed, c.toolMoveLimitHorizontal.x, c.toolMoveLimitHorizontal.y);
    const float y =
        Clamp(_currentPosition.y + dir.y * c.toolMoveSpeed, c.toolMoveLimitVertical.x, c.toolMoveLimitVertical.y);
    _currentPosition = {x, y, _currentPosition.z};
    _transformCached->SetLocalPosition(_currentPosition);

    // The position within the limits is mapped linearly onto the tilt range. With vertical limits
    // (-2, 2) and y = 1 the fraction is 0.75, so a range of (-10, 10) gives a pitch of 5.
    const float pitch = Lerp(c.toolRotationChangeVertical.x, c.toolRotationChangeVertical.y,
                             InverseLerp(c.toolMoveLimitVertical.x, c.toolMoveLimitVertical.y, y));
    const float roll = Lerp(c.toolRotationChangeHorizontal.x, c.toolRotationChangeHorizontal.y,
                            InverseLerp(c.toolMoveLimitHorizontal.x, c.toolMoveLimitHorizontal.y, x));
    if (rotationHandle) rotationHandle->SetLocalRotation(Quat::Euler(pitch, 0, roll));
    WorldPositionChanged.Raise(_transformCached->position());
}

void PaintingToolView::OnPaintingReadyChanged(float progress) {
    if (_swappingColor || !distanceHandle) return;
    // Overwritten whole: the handle rests at its parent's origin plus the dip.
    distanceHandle->SetLocalPosition(Vec3::Up() * _config->toolDistanceChangeAnimation.Evaluate(progress) *
                                     _config->toolDistanceChange);
}

void PaintingToolView::OnPaintTouched(Vec3 worldPosition) {
    if (!distanceHandle || !rotationHandle) return;
    _swappingColor = true;
    // The swing returns to this pose. The world-space start stays usable because drags are ignored
    // until the swing ends, so this class does not move the root meanwhile.
    _swappingStartPosition = distanceHandle->position();
    _swappingStartRotation = rotationHandle->localRotation();
    _swappingEndPosition = worldPosition;
    _swappingEndRotation = Quat::Euler(55, 0, 0);
    _swappingColorTimer = 0;
}

void PaintingToolView::HandleColorSwapping() {
    if (!_swappingColor) return;
    // The clamp makes the timer land on exactly 1, which the equality test below relies on. At
    // speed 2, ticks of 0.125 s add 0.25 each, so the swing ends on the fourth.
    _swappingColorTimer = Clamp01(_swappingColorTimer + Time::deltaTime() * _swappingSpeed);
    // Out to the blob at 0.5 and home again at 1.
    const float s = std::sin(_swappingColorTimer * Mathf::PI);
    distanceHandle->SetPosition(Lerp(_swappingStartPosition, _swappingEndPosition, s));
    rotationHandle->SetLocalRotation(Lerp(_swappingStartRotation, _swappingEndRotation, s));
    if (_swappingColorTimer == 1.0f) {
        _swappingColor = false;
        // The sine of a float PI is only nearly 0, so the exact start position is written back.
        distanceHandle->SetPosition(_swappingStartPosition);
    }
}

}  // namespace pd
