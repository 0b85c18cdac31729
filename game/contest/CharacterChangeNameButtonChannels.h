#pragma once
// Only the channels of CharacterChangeNameButton, a component not built yet.

#include <string>

#include "engine/core/Channel.h"

namespace pd {

struct CharacterChangeNameButtonChannels {
    /// Raised on click: the new player name.
    static inline Channel<std::string> ChangeNameRequested{"CharacterChangeNameButton.ChangeNameRequested"};
};

}  // namespace pd
