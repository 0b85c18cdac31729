#pragma once

#include "engine/core/Channel.h"

namespace pd {

class TranslationNextLanguageButton {
public:
    /// Raised on click.
    static inline Channel<> RequestNextLanguage{"TranslationNextLanguageButton.RequestNextLanguage"};
};

}  // namespace pd
