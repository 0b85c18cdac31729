#pragma once
// Receives taps on 3D objects. A component implements it next to its
// Component base:
//
//   class PaintColorView : public Component, public IPointerClickHandler { ... };
//
// The UI event system (engine/ui/EventSystem) calls OnPointerClick() when the
// primary pointer went down and came up over the same object: the nearest
// object, from the collider hit by the ray through the main camera up
// through its parents, that carries an enabled handler. Every enabled
// handler on that object is called, in component order, before the frame's
// ticks. UI that blocks input keeps the tap from reaching 3D objects.

namespace pd {

class IPointerClickHandler {
public:
    virtual void OnPointerClick() = 0;

protected:
    ~IPointerClickHandler() = default;
};

}  // namespace pd
