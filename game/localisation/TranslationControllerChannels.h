#pragma once
// Only the channels of TranslationController, a component not built yet.

#include <string>

#include "engine/core/Channel.h"

namespace pd {

struct TranslationControllerChannels {
    /// The new language code, on each change.
    static inline Channel<std::string> LanguageChanged{"TranslationController.LanguageChanged"};
};

}  // namespace pd
