#pragma once

#include "engine/core/Channel.h"

namespace pd {

class TranslationPreviousLanguageButton {
public:
    /// Raised on click.
    static inline Channel<> RequestPreviousLanguage{"TranslationPreviousLanguageButton.RequestPreviousLanguage"};
};

}  // namespace pd
