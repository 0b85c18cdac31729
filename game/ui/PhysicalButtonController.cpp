/*
 * Polls the configured keys each tick and raises ButtonPressed for those that went down.
 */
#include "game/ui/PhysicalButtonController.h"

#include "engine/input/Input.h"
#include "packages/publisher_sdk/PublisherSdk.h"

namespace pd {

void PhysicalButtonController::OnTick() {
    for (KeyCode key : handledKeys) {
        if (!Input::GetKeyDown(key)) continue;
        if (key == KeyCode::Escape) {
            if (!PublisherSdk::OnBackPressed()) ButtonPressed.Raise(KeyCode::Escape);
            // Leaves the loop whether or not the SDK consumed the press, so keys that must be
            // announced alongside Escape have to precede it in the list.
            return;
        }
        ButtonPressed.Raise(key);
    }
}

}  // namespace pd
