#pragma once
// Shows the name of the current language: its own text under the key
// "LANGUAGE_NAME", on every language change.

#include <string>

#include "game/localisation/TranslationLabel.h"

namespace pd {

class TranslationCurrentLanguageLabel : public TranslationLabel {
    PD_COMPONENT(TranslationCurrentLanguageLabel)
public:
    void OnLanguageChanged(const std::string& languageCode) override;
    void UpdateLanguageLabel(const std::string& languageName) { Show(languageName); }
};

}  // namespace pd
