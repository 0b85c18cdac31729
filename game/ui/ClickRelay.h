#pragma once
// Base of components that act on a click of the UI button on their own
// object. The listener is added when attached and removed when detached
// (for the scene's own buttons that is the end of the scene).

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

    void OnAttach() override;
    void OnDetach() override;

private:
    void Clicked() { OnButtonClicked(); }
    Button* _button = nullptr;
};

}  // namespace pd
