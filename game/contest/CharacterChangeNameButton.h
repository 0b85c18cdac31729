#pragma once

#include <string>

#include "engine/core/Channel.h"

namespace pd {

class CharacterChangeNameButton {
public:
    /// Raised on click: the new player name.
    static inline Channel<std::string> ChangeNameRequested{"CharacterChangeNameButton.ChangeNameRequested"};
};

}  // namespace pd
