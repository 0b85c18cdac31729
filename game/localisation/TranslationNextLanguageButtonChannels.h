#pragma once
// Only the channels of TranslationNextLanguageButton, a component not built yet.

#include "engine/core/Channel.h"

namespace pd {

struct TranslationNextLanguageButtonChannels {
    /// Raised on click.
    static inline Channel<> RequestNextLanguage{"TranslationNextLanguageButton.RequestNextLanguage"};
};

}  // namespace pd
