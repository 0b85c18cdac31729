#pragma once
// Slides a panel inside a window up into place (0.1 s) as the window opens
// and 30 units down as it closes.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace pd {

class Window;

class WindowPopUpAnimation : public Component {
    PD_COMPONENT(WindowPopUpAnimation)
public:
    void OnWindowOpened();
    void OnWindowClosed();
    float animationTimer() const { return _animationTimer; }

protected:
    void OnAttach() override;
    void OnTick() override;

private:
    static constexpr float _animationSpeed = 10.0f;
    static constexpr float _positionDisplacement = 30.0f;

    Transform* _transformCached = nullptr;
    Window* _parentWindow = nullptr;
    Vec3 _startingLocalPosition{};
    bool _animating = false;
    bool _showing = false;
    float _animationTimer = 0;  // 1 = at the rest position
};

}  // namespace pd
