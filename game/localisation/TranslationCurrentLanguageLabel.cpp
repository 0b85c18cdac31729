/*
 * Fetches the language's own name on each change; the announced code goes unused because the
 * controller switches its texts before raising.
 */
#include "game/localisation/TranslationCurrentLanguageLabel.h"

#include "game/localisation/TranslationLookup.h"
#include "game/localisation/TranslationTableFormat.h"

namespace pd {

void TranslationCurrentLanguageLabel::OnLanguageChanged(const std::string&) {
    UpdateLanguageLabel(TranslationLookup::GetTranslatedString(kLanguageNameKey));
}

}  // namespace pd
