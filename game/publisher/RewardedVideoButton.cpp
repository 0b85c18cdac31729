/*
 * Ties a button to its window: attaching looks up both and subscribes to the window's Opened, and
 * each opening enables the button and announces the offer.
 */
#include "game/publisher/RewardedVideoButton.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/widgets/Window.h"

namespace pd {

void RewardedVideoButton::OnAttach() {
    _button = GetComponent<Button>();
    _parentWindow = GetComponentInParent<Window>();
    if (!_button || !_parentWindow) {
        Log::Error("RewardedVideoButton on \"" + gameObject().Path() + "\" needs a Button on its object and a Window" +
                   " on it or above it");
        // Without both components nothing is subscribed, so an opening cannot reach the handler
        // with a null pointer.
        return;
    }
    subscriptions().Add<&RewardedVideoButton::OnWindowOpened>(_parentWindow->Opened, this);
}

void RewardedVideoButton::OnWindowOpened() {
    _button->interactable = true;
    RewardedLocation.Raise(adType, true);
}

}  // namespace pd
