#pragma once
// A text in the 3D scene (a world-space text label) showing the translation
// of its code, fetched on every language change and, with updateOnStart,
// once more before its own first tick: a label made after the start-up
// announcement (from a template, say) shows the current language at once.

#include <string>

#include "game/localisation/TranslationLabel.h"

namespace pd {

class Translatable3DLabel : public TranslationLabel {
    PD_COMPONENT(Translatable3DLabel)
public:
    /// The key to look up. Default empty.
    std::string translationCode;
    /// Look the text up before the first tick. Default false.
    bool updateOnStart = false;

    /// The payload is not used: the text is the lookup of translationCode.
    void OnLanguageChanged(const std::string& languageCode) override;

protected:
    /// The lookup, when updateOnStart is set.
    void OnStart() override;
};

}  // namespace pd
