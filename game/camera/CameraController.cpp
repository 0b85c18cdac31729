/*
 * Stage, judging and revealing events choose a framing by id, and ChangeCameraState copies its
 * values into the targets. HandleCameraState then moves the view's nodes and lens towards those
 * targets on each tick, reading the speeds from the framing itself. It needs both a view and a
 * framing, which may arrive in either order.
 */
#include "game/camera/CameraController.h"

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/camera/CameraView.h"
#include "game/contest/JudgesControllerChannels.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void CameraController::OnAttach() {
    Subscriptions& subs = subscriptions();
    subs.Add<&CameraController::OnCameraSpawned>(CameraViewChannels::CameraSpawned, this);
    subs.Add<&CameraController::OnStageSpawned>(StagesControllerChannels::RequestStageSpawn, this);
    subs.Add<&CameraController::OnStageStarted>(StagesControllerChannels::StageStarted, this);
    subs.Add<&CameraController::OnStageFinished>(StagesControllerChannels::StageFinished, this);
    subs.Add<&CameraController::OnJudgingStarted>(JudgesControllerChannels::JudgingStarted, this);
    subs.Add<&CameraController::OnRevealingStarted>(RevealingControllerChannels::RevealingStarted, this);
}

void CameraController::OnCameraSpawned(CameraView* cameraView) {
    _cameraView = cameraView;
    // Copied once per announced view, so a later change to the config's value does not reach the
    // camera by itself.
    if (_cameraView && _cameraView->cameraObject && _config)
        _cameraView->cameraObject->narrowestAspect = _config->narrowestAspect;
}
void CameraController::OnStageSpawned(int, StageConfig*) { ChangeCameraState("MainMenu"); }
void CameraController::OnStageStarted(int) { ChangeCameraState("Gameplay"); }
void CameraController::OnStageFinished(int, bool success) {
    ChangeCameraState(success ? "StageFinishedSuccess" : "StageFinishedFailure");
}
void CameraController::OnJudgingStarted() { ChangeCameraState("Judges"); }
void CameraController::OnRevealingStarted() { ChangeCameraState("Revealing"); }

void CameraController::ChangeCameraState(const std::string& stateId) {
    // An unknown id or a missing config clears the framing, and that null is what makes
    // HandleCameraState return early.
    _currentCameraState = _config ? _config->GetCameraForState(stateId) : nullptr;
    if (!_currentCameraState) return;  // the rig stands still; the targets stay
    const CameraStateConfig& s = *_currentCameraState;
    // The targets are set together with the framing, so the all-zero starting rotation is never
    // eased towards.
    _targetRotation = Quat::Euler(s.rotation);
    _targetOffset = s.movementOffset;
    _targetDistance = s.distance;
    _targetFieldOfView = s.fieldOfView;
    _targetClipping = s.clipping;
}

void CameraController::HandleCameraState() {
    if (!_cameraView || !_currentCameraState) return;
    const CameraStateConfig& s = *_currentCameraState;
    const float dt = Time::deltaTime();
    // With dt 0.02 and speed 5 a step closes 0.1 of the gap; a half-second frame would give 2.5,
    // and the clamp to 1 lands on the target instead of overshooting it.
    auto step = [dt](float speed) { return Clamp01(dt * speed); };

    if (Transform* p = _cameraView->positionTransform) {
        const Vec3 at = p->position();
        p->SetPosition(at + (_targetPosition + _targetOffset - at) * step(s.movementChangeSpeed));
    }
    if (Transform* r = _cameraView->rotationTransform)
        r->SetRotation(Lerp(r->rotation(), _targetRotation, step(s.rotationChangeSpeed)));
    if (Transform* d = _cameraView->distanceTransform) {
        const float z = d->localPosition().z;
        // The distance is applied as a negative local z: from z -4 with distance 10 and a step of
        // 0.1, z becomes -4.6.
        d->SetLocalPosition({0, 0, z + (-_targetDistance - z) * step(s.distanceChangeSpeed)});
    }
    // Each part of the view is optional, so a rig without one of the nodes still eases the others.
    if (Camera* camera = _cameraView->cameraObject) {
        const float lens = step(s.fieldOfViewChangeSpeed), clip = step(s.clippingChangeSpeed);
        camera->fieldOfView += (_targetFieldOfView - camera->fieldOfView) * lens;
        // The clipping pair holds the near plane in x and the far plane in y; both use one step.
        camera->nearClipPlane += (_targetClipping.x - camera->nearClipPlane) * clip;
        camera->farClipPlane += (_targetClipping.y - camera->farClipPlane) * clip;
    }
}

}  // namespace pd
