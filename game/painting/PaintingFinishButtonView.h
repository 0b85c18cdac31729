#pragma once

#include "engine/core/Channel.h"

namespace pd {

class PaintingFinishButtonView {
public:
    /// Raised on click: the player asks to finish painting.
    static inline Channel<> FinishPaintingRequested{"PaintingFinishButtonView.FinishPaintingRequested"};
};

}  // namespace pd
