#pragma once
// A user-interface text showing the translation of its code, fetched on
// every language change. It has no update of its own at start: until the
// first change it keeps the text it was made with.

#include <string>

#include "game/localisation/TranslationLabel.h"

namespace pd {

class TranslatableUILabel : public TranslationLabel {
    PD_COMPONENT(TranslatableUILabel)
public:
    /// The key to look up. Default empty.
    std::string translationCode;

    /// The payload is not used: the text is the lookup of translationCode.
    void OnLanguageChanged(const std::string& languageCode) override;
};

}  // namespace pd
