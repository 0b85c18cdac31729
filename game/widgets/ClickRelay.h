#pragma once
// Base of components that act on a click of the UI button on their own
// object. The listener is added when attached and goes with the component's
// other subscriptions when it is detached (for the scene's own buttons that
// is the end of the scene). A missing Button is logged as an error once,
// when attached; button() is then none and no click ever arrives.

#include "engine/scene/Component.h"

namespace pd {

class Button;

class ClickRelay : public Component {
public:
    virtual void OnButtonClicked() = 0;
    Button* button() const { return _button; }

protected:
    ClickRelay() = default;
    ClickRelay(const ClickRelay&) = default;

    /// Finds the Button and listens to it. Derived classes that override
    /// this call it first, so the click listener is their first subscription.
    void OnAttach() override;

private:
    void Clicked() { OnButtonClicked(); }
    Button* _button = nullptr;
};

}  // namespace pd
