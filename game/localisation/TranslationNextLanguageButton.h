#pragma once
// Asks for the next language of the table.

#include "game/localisation/TranslationNextLanguageButtonChannels.h"
#include "game/widgets/ClickRelay.h"

namespace pd {

class TranslationNextLanguageButton : public ClickRelay, public TranslationNextLanguageButtonChannels {
    PD_COMPONENT(TranslationNextLanguageButton)
public:
    TranslationNextLanguageButton() = default;
    void OnButtonClicked() override { RequestNextLanguage.Raise(); }
};

}  // namespace pd
