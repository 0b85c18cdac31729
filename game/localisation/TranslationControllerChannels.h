#pragma once
// The channel of TranslationController.

#include <string>

#include "engine/core/Channel.h"

namespace pd {

struct TranslationControllerChannels {
    /// The new language code, on each change.
    static inline Channel<std::string> LanguageChanged{"TranslationController.LanguageChanged"};
};

}  // namespace pd
