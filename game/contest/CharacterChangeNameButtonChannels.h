#pragma once
// The channel of CharacterChangeNameButton.

#include <string>

#include "engine/core/Channel.h"

namespace pd {

struct CharacterChangeNameButtonChannels {
    /// Raised on click: the new player name, as typed.
    static inline Channel<std::string> ChangeNameRequested{"CharacterChangeNameButton.ChangeNameRequested"};
};

}  // namespace pd
