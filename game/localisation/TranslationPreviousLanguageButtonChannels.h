#pragma once
// Only the channels of TranslationPreviousLanguageButton, a component not built yet.

#include "engine/core/Channel.h"

namespace pd {

struct TranslationPreviousLanguageButtonChannels {
    /// Raised on click.
    static inline Channel<> RequestPreviousLanguage{"TranslationPreviousLanguageButton.RequestPreviousLanguage"};
};

}  // namespace pd
