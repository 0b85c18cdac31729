/*
 * Connects the Button on its own object to the derived class's OnButtonClicked().
 */
#include "game/widgets/ClickRelay.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace pd {

void ClickRelay::OnAttach() {
    _button = GetComponent<Button>();
    if (!_button) {
        Log::Error(std::string(TypeName()) + " on \"" + gameObject().Path() + "\" needs a Button on its object");
        return;
    }
    // Binds the private Clicked(), whose virtual call reaches the derived handler.
    subscriptions().Add<&ClickRelay::Clicked>(_button->onClick, this);
}

}  // namespace pd
