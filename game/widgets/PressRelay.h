#pragma once
// Base of components that act when their object is pressed: a click of the
// UI Button on their own object, or, on a 3D object that has no Button, a
// tap on its collider (the event system calls every tap handler of the
// object, in component order). Unlike ClickRelay it needs no Button, so the
// same component serves UI buttons and tappable props alike.

#include "engine/input/PointerClickHandler.h"
#include "engine/scene/Component.h"

namespace pd {

class Button;

class PressRelay : public Component, public IPointerClickHandler {
public:
    virtual void OnButtonClicked() = 0;
    /// The Button on the own object, found when attached; none on a 3D object.
    Button* button() const { return _button; }
    /// A tap on the object's collider: a press only where there is no Button.
    void OnPointerClick() override {
        if (!_button) OnButtonClicked();
    }

protected:
    PressRelay() = default;
    PressRelay(const PressRelay&) = default;

    /// Finds the Button and listens to it. Derived classes that override
    /// this call it first.
    void OnAttach() override;

private:
    void Clicked() { OnButtonClicked(); }
    Button* _button = nullptr;
};

}  // namespace pd
