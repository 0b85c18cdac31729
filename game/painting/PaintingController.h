#pragma once
// Forwards drags as tool-move requests, runs the hold-to-paint timer that
// switches painting on and off, applies colour selections to the paint
// decal, preselects each display item's first colour, and turns a finish
// request into PaintingFinished. It never looks at the phase of the stage.
//
// Hold-to-paint: the timer rises by dt / paintActivateDelay while the
// pointer is held and falls twice as fast otherwise, clamped to [0, 1];
// painting is on exactly while the timer is 1.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/painting/PaintingConfig.h"
#include "game/painting/PaintingControllerChannels.h"
#include "packages/di/DiContainer.h"

namespace pd {

class DisplayItemConfig;
class PaintColorConfig;
class PaintDecal;

class PaintingController : public Component, public PaintingControllerChannels, public Injectable {
    PD_COMPONENT(PaintingController)
public:
    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }

    void OnDrag(Vec2 dragVector);
    void OnColorSelectRequested(PaintColorConfig* colorConfig);
    void OnItemSpawned(DisplayItemConfig* itemConfig);
    void OnPaintingFinishedRequested();

    float paintDelayTimer() const { return _paintDelayTimer; }
    bool isPainting() const { return _isPainting; }
    const PaintColorConfig* currentColor() const { return _currentColor; }

protected:
    void OnAttach() override;
    void OnTick() override { HandleDelayedPainting(); }

private:
    void HandleDelayedPainting();

    PaintingConfig* _config = nullptr;
    PaintDecal* _paintDecal = nullptr;  // first on this object or its descendants
    float _paintDelayTimer = 0;
    bool _isPainting = false;
    PaintColorConfig* _currentColor = nullptr;
};

}  // namespace pd
