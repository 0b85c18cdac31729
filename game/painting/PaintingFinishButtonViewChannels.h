#pragma once
// The channel of PaintingFinishButtonView.

#include "engine/core/Channel.h"

namespace pd {

struct PaintingFinishButtonViewChannels {
    /// The player asked to finish painting (on click).
    static inline Channel<> FinishPaintingRequested{"PaintingFinishButtonView.FinishPaintingRequested"};
};

}  // namespace pd
