#pragma once
// A tappable button. A tap (the pointer down and up over the button while it
// is interactable) runs the click listeners, in the order they were added:
//
//   subscriptions().Add<&StartGameButton::OnButtonClicked>(button.onClick, this);
//
// (a component's subscriptions are undone when it is detached)
// The listener list behaves like a channel: a listener added or removed
// during a click takes effect from the next click.

#include "engine/core/Channel.h"
#include "engine/ui/Selectable.h"

namespace pd {

class Button : public Selectable {
    PD_COMPONENT(Button)
public:
    Button() = default;
    /// A copy has the authored fields and no listeners.
    Button(const Button& o) : Selectable(o) {}

    Listeners<> onClick;

    /// Runs the click listeners exactly as a tap does. Checks nothing (not
    /// even interactable): callers that press by other means check first.
    void Invoke() { onClick.Raise(); }

protected:
    void OnTapped() override { Invoke(); }
};

}  // namespace pd
