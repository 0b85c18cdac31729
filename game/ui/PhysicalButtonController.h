#pragma once
// Hardware keys reach the UI through one channel: each key of handledKeys
// that goes down is announced, in list order. The back key (Escape) is
// offered to the publisher SDK first and announced only when the SDK did
// not consume it; once Escape went down, later keys of the list are not
// looked at in that frame.

#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "game/ui/PhysicalButtonControllerChannels.h"

namespace pd {

class PhysicalButtonController : public Component, public PhysicalButtonControllerChannels {
    PD_COMPONENT(PhysicalButtonController)
public:
    /// The keys examined, in order (scene data).
    std::vector<KeyCode> handledKeys;

protected:
    void OnTick() override;
};

}  // namespace pd
