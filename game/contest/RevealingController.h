#pragma once
// The reveal: when painting is finished both canvases glide to their reveal
// poses; the first press of the primary pointer turns them half a turn about
// the vertical (the paintings count as revealed), the next press ends the
// reveal. A press is the frame in which a touch or the left button goes
// down, anywhere on the screen, UI included.
//
//   Idle   --PaintingFinished / RevealingStarted-->  Hidden
//   Hidden --press-->                                Shown (aiming at the flipped pose)
//   Shown  --press / RevealingFinished-->            Idle (the canvases stay where they are)
//
// Each tick: HandleCanvasesMovement, then HandleFinishReveal, then
// HandleReveal. The finish is tested before the flip, so one press never
// does both. A stage spawn only replaces the remembered canvases.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/contest/EnemyCanvasSpawnerViewChannels.h"
#include "game/contest/RevealingConfig.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/painting/PaintingCanvasSpawnerViewChannels.h"
#include "packages/di/DiContainer.h"

namespace pd {

class RevealingController : public Component, public RevealingControllerChannels, public Injectable {
    PD_COMPONENT(RevealingController)
public:
    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }

    void OnPaintingFinished();
    void OnCanvasSpawned(PaintableCanvasView* canvas);
    void OnEnemyCanvasSpawned(EnemyCanvasView* enemyCanvas);

    bool isRevealing() const { return _isRevealing; }
    bool revealed() const { return _revealed; }

protected:
    void OnAttach() override;
    void OnTick() override;

private:
    void HandleCanvasesMovement();
    void HandleFinishReveal();
    void HandleReveal();

    RevealingConfig* _config = nullptr;
    Handle<Transform> _playerCanvasTransform;
    Handle<Transform> _enemyCanvasTransform;
    bool _isRevealing = false;
    bool _revealed = false;
};

}  // namespace pd
