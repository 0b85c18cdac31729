#pragma once
// Only the channels of HapticFeedbackButton, a component not built yet.

#include "engine/core/Channel.h"

namespace pd {

struct HapticFeedbackButtonChannels {
    /// Raised on click.
    static inline Channel<> RequestHapticFeedback{"HapticFeedbackButton.RequestHapticFeedback"};
};

}  // namespace pd
