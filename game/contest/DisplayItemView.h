#pragma once
// Marks the root of a display item template (the model on the stand). It
// has no data and no behaviour.

#include "engine/scene/Component.h"

namespace pd {

class DisplayItemView : public Component {
    PD_COMPONENT(DisplayItemView)
};

}  // namespace pd
