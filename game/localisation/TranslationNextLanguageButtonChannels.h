#pragma once
// The channel of TranslationNextLanguageButton.

#include "engine/core/Channel.h"

namespace pd {

struct TranslationNextLanguageButtonChannels {
    /// Raised on click.
    static inline Channel<> RequestNextLanguage{"TranslationNextLanguageButton.RequestNextLanguage"};
};

}  // namespace pd
