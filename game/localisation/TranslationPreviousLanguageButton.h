#pragma once
// Asks for the previous language of the table.

#include "game/localisation/TranslationPreviousLanguageButtonChannels.h"
#include "game/widgets/ClickRelay.h"

namespace pd {

class TranslationPreviousLanguageButton : public ClickRelay, public TranslationPreviousLanguageButtonChannels {
    PD_COMPONENT(TranslationPreviousLanguageButton)
public:
    TranslationPreviousLanguageButton() = default;
    void OnButtonClicked() override { RequestPreviousLanguage.Raise(); }
};

}  // namespace pd
