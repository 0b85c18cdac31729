#pragma once
// The base of every UI control that takes taps (Button, Toggle, InputField).
//
// The event system gives a control the press when the pointer goes down on
// its rect (or on a raycast target below it in the hierarchy) and the
// control is interactable; it calls OnTapped() when the pointer comes up
// over the same control. While held over it, the control reads as pressed.
//
// Visual state for the renderer: currentTint() multiplies the colour of
// graphic() (the targetGraphic, else the Image on the control's own object).

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

namespace pd {

class Selectable : public Component {
public:
    /// Takes presses. A control that is not interactable ignores taps but
    /// still blocks what lies beneath it. Default true.
    bool interactable = true;
    /// The image tinted by the control's state; nullptr: the Image on the
    /// control's own object.
    Image* targetGraphic = nullptr;
    /// Tints by state. Defaults: white; a soft grey; half-transparent grey.
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// The pointer went down on this control and is still held over it.
    bool isPressed() const { return _pressed; }
    /// `interactable`, enabled, active in the hierarchy and in interactable
    /// groups (CanvasGroup).
    bool IsInteractable() const;
    /// disabledColor when not interactable, else pressedColor while pressed,
    /// else normalColor.
    Color currentTint() const;
    /// targetGraphic, else the Image on the own object, else nullptr.
    Image* graphic() const;

    void RemapReferences(const CloneMap& map) override;

protected:
    Selectable() = default;
    /// Copies the authored fields; a copy is never pressed.
    Selectable(const Selectable& o);

    /// A tap on the control while it was interactable. Called by the event
    /// system before the frame's ticks.
    virtual void OnTapped() = 0;
    void OnDetach() override { _pressed = false; }

private:
    friend class EventSystem;
    bool _pressed = false;
};

}  // namespace pd
