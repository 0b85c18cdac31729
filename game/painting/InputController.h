#pragma once
// Turns the primary pointer into drag vectors: every tick the pointer is
// held, except the tick it went down, OnDrag is raised with the movement
// since the last tick divided by the screen height (so the vector is in
// screen heights and isotropic), also when it is (0, 0).

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/painting/InputConfig.h"
#include "game/painting/InputControllerChannels.h"
#include "packages/di/DiContainer.h"

namespace pd {

class InputController : public Component, public InputControllerChannels, public Injectable {
    PD_COMPONENT(InputController)
public:
    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }

protected:
    void OnTick() override;

private:
    InputConfig* _config = nullptr;  // injected; not read
    /// Pointer position (pixels) on the last tick it was pressed or held; z is 0.
    Vec3 _previousMousePosition{};
};

}  // namespace pd
