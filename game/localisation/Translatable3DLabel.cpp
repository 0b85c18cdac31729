/*
 * The optional lookup at start and the one on a language change take the same path: a fresh lookup
 * handed to Show.
 */
#include "game/localisation/Translatable3DLabel.h"

#include "game/localisation/TranslationLookup.h"

namespace pd {

void Translatable3DLabel::OnStart() {
    if (updateOnStart) Show(TranslationLookup::GetTranslatedString(translationCode));
}

void Translatable3DLabel::OnLanguageChanged(const std::string&) {
    Show(TranslationLookup::GetTranslatedString(translationCode));
}

}  // namespace pd
