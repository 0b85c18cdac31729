#pragma once

#include "engine/core/Channel.h"

namespace pd {

class RevealingController {
public:
    /// The reveal begins, on PaintingFinished.
    static inline Channel<> RevealingStarted{"RevealingController.RevealingStarted"};
    /// The pointer press that ends the reveal.
    static inline Channel<> RevealingFinished{"RevealingController.RevealingFinished"};
};

}  // namespace pd
