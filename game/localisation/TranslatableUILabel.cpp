/*
 * Answers a language change by looking its code up afresh and handing the result to Show.
 */
#include "game/localisation/TranslatableUILabel.h"

#include "game/localisation/TranslationLookup.h"

namespace pd {

void TranslatableUILabel::OnLanguageChanged(const std::string&) {
    Show(TranslationLookup::GetTranslatedString(translationCode));
}

}  // namespace pd
