#pragma once
// Picks the camera framing for each phase of a stage and eases the rig
// towards it on every tick.
//
//   RequestStageSpawn → "MainMenu"     StageStarted → "Gameplay"
//   RevealingStarted  → "Revealing"    JudgingStarted → "Judges"
//   StageFinished     → "StageFinishedSuccess" or "StageFinishedFailure"
//
// Each tick (once a view has announced itself and a framing is chosen),
// every quantity closes the fraction clamp(dt × its speed, 0, 1) of its
// remaining gap, with the speeds of the framing being approached: the
// position node's world position, the rotation node's world rotation
// (normalised lerp along the shorter arc), the distance node's local z
// (its x and y are reset to 0), the field of view and both clipping planes.
// A change of framing only sets new targets: the rig eases on from wherever
// it is. A framing missing from the config logs an error (CameraConfig) and
// leaves the rig still, targets untouched, until the next good change.

#include <string>

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/camera/CameraConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class CameraView;
class StageConfig;

class CameraController : public Component, public Injectable {
    PD_COMPONENT(CameraController)
public:
    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }

    /// Makes the framing with `stateId` the one approached from the next tick.
    void ChangeCameraState(const std::string& stateId);

    void OnCameraSpawned(CameraView* cameraView);
    void OnStageSpawned(int stageId, StageConfig* stage);
    void OnStageStarted(int stageId);
    void OnStageFinished(int stageId, bool success);
    void OnJudgingStarted();
    void OnRevealingStarted();

    /// The framing being approached; none while the rig stands still.
    const CameraStateConfig* currentCameraState() const { return _currentCameraState; }
    CameraView* cameraView() const { return _cameraView; }

protected:
    void OnAttach() override;
    void OnTick() override { HandleCameraState(); }

private:
    void HandleCameraState();

    CameraConfig* _config = nullptr;
    CameraView* _cameraView = nullptr;
    CameraStateConfig* _currentCameraState = nullptr;
    /// Base point of the position target; nothing moves it, so the target is
    /// the framing's offset itself.
    Vec3 _targetPosition{};
    Vec3 _targetOffset{};
    Quat _targetRotation{0, 0, 0, 0};
    float _targetDistance = 0;
    float _targetFieldOfView = 0;
    Vec2 _targetClipping{};
};

}  // namespace pd
