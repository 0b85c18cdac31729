#pragma once
// Sets the publisher SDK up when attached, first of all in the loading
// scene, so the SDK runs before its remote-configuration and analytics
// calls are made.

#include "engine/scene/Component.h"

namespace pd {

class ZelkInitializer : public Component {
    PD_COMPONENT(ZelkInitializer)
protected:
    void OnAttach() override;
};

}  // namespace pd
