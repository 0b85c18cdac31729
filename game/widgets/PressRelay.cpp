/*
 * Subscribes to the Button when there is one; having none is valid and logs nothing.
 */
#include "game/widgets/PressRelay.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace pd {

void PressRelay::OnAttach() {
    _button = GetComponent<Button>();
    if (_button) subscriptions().Add<&PressRelay::Clicked>(_button->onClick, this);
}

}  // namespace pd
