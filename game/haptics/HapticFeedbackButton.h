#pragma once

#include "engine/core/Channel.h"

namespace pd {

class HapticFeedbackButton {
public:
    /// Raised on click.
    static inline Channel<> RequestHapticFeedback{"HapticFeedbackButton.RequestHapticFeedback"};
};

}  // namespace pd
