#pragma once

#include <string>

#include "engine/core/Channel.h"

namespace pd {

class TranslationController {
public:
    /// The new language code, on each change.
    static inline Channel<std::string> LanguageChanged{"TranslationController.LanguageChanged"};
};

}  // namespace pd
