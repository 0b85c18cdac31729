#pragma once
// The channel of TranslationPreviousLanguageButton.

#include "engine/core/Channel.h"

namespace pd {

struct TranslationPreviousLanguageButtonChannels {
    /// Raised on click.
    static inline Channel<> RequestPreviousLanguage{"TranslationPreviousLanguageButton.RequestPreviousLanguage"};
};

}  // namespace pd
