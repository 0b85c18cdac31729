#pragma once
// Only the channels of SFXButton, a component not built yet.

#include "engine/core/Channel.h"

namespace pd {

struct SFXButtonChannels {
    /// A button marked positive was clicked.
    static inline Channel<> RequestPositiveSoundEffect{"SFXButton.RequestPositiveSoundEffect"};
    /// A button marked negative was clicked.
    static inline Channel<> RequestNegativeSoundEffect{"SFXButton.RequestNegativeSoundEffect"};
    /// A button marked purchase was clicked.
    static inline Channel<> RequestPurchaseSoundEffect{"SFXButton.RequestPurchaseSoundEffect"};
};

}  // namespace pd
