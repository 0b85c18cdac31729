/*
 * Shows or hides an offer group whenever its window opens: attaching finds the group and the
 * window, and the opening handler applies the stored readiness flag.
 */
#include "game/publisher/RewardedVideoCanvasGroup.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/widgets/Window.h"

namespace pd {

void RewardedVideoCanvasGroup::OnAttach() {
    _canvasGroup = GetComponent<CanvasGroup>();
    _parentWindow = GetComponentInParent<Window>();
    if (!_canvasGroup || !_parentWindow) {
        Log::Error("RewardedVideoCanvasGroup on \"" + gameObject().Path() +
                   "\" needs a CanvasGroup on its object and a Window on it or above it");
        // Returning before the subscription keeps the handler from running on a null group.
        return;
    }
    subscriptions().Add<&RewardedVideoCanvasGroup::OnWindowOpened>(_parentWindow->Opened, this);
}

void RewardedVideoCanvasGroup::OnWindowOpened() {
    _canvasGroup->interactable = _rewardedIsReady;
    _canvasGroup->blocksRaycasts = _rewardedIsReady;
    _canvasGroup->alpha = _rewardedIsReady ? 1.0f : 0.0f;
    // Raised after the group is updated, with the same flag, so listeners find it in its new
    // state.
    RewardedLocation.Raise(adType, _rewardedIsReady);
}

}  // namespace pd
