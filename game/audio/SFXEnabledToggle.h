#pragma once

#include "engine/core/Channel.h"

namespace pd {

class SFXEnabledToggle {
public:
    /// Raised on click.
    static inline Channel<> SfxToggled{"SFXEnabledToggle.SfxToggled"};
};

}  // namespace pd
