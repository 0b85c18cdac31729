#pragma once
// The brush-like tool hovering in front of the canvas. It moves in its
// parent's plane within the configured limits as the player drags, tilts
// by where it is within those limits, dips towards the canvas as the
// hold-to-paint timer fills, and swings out to a tapped paint blob and
// back (about 0.5 s) to pick up the colour. After every accepted move it
// announces the root's world position (where the paint ray goes).
//
// Hierarchy (scene data): the root (this object) moves; `distanceHandle`
// (a descendant) takes the dip and the swing; `rotationHandle` (a
// descendant) takes the tilt and the swing's rotation. The ray follows the
// root only, so dip and tilt are visual.

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/painting/PaintingConfig.h"
#include "game/painting/PaintingToolViewChannels.h"
#include "packages/di/DiContainer.h"

namespace pd {

class PaintingToolView : public Component, public PaintingToolViewChannels, public Injectable {
    PD_COMPONENT(PaintingToolView)
public:
    Transform* distanceHandle = nullptr;
    Transform* rotationHandle = nullptr;

    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }
    void RemapReferences(const CloneMap& map) override;

    void OnToolMoveRequested(Vec2 dirVector);
    void OnPaintingReadyChanged(float progress);
    void OnPaintTouched(Vec3 worldPosition);

    bool isSwapping() const { return _swappingColor; }
    Vec3 currentPosition() const { return _currentPosition; }

protected:
    void OnAttach() override;
    /// Sets the root's local rotation to Euler(toolRotation), once.
    void OnStart() override;
    void OnTick() override { HandleColorSwapping(); }

private:
    void HandleColorSwapping();

    /// Swing progress per second (the swing takes 1 / 2 s).
    static constexpr float _swappingSpeed = 2;

    PaintingConfig* _config = nullptr;
    Transform* _transformCached = nullptr;
    Vec3 _currentPosition{};  // the root's local position as last set; z stays 0
    bool _swappingColor = false;
    float _swappingColorTimer = 0;
    Vec3 _swappingStartPosition{};  // world
    Quat _swappingStartRotation{};  // local
    Vec3 _swappingEndPosition{};    // world
    Quat _swappingEndRotation{};    // local
};

}  // namespace pd
