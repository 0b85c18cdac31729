#pragma once

#include "engine/core/Channel.h"

namespace pd {

class MusicEnabledToggle {
public:
    /// Raised on click.
    static inline Channel<> MusicToggle{"MusicEnabledToggle.MusicToggle"};
};

}  // namespace pd
