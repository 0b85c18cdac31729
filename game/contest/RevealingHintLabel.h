#pragma once
// The reveal's hint, on the text label of its own object: the translation
// of revealCode ("Tap to reveal") until the reveal's first press has turned
// the canvases, then of continueCode ("Tap to continue") until the reveal
// ends, and again from the next reveal on. It follows the reveal controller
// the scene hands it, checked every tick, and fetches its text again on
// every language change.

#include <string>

#include "engine/scene/Component.h"

namespace pd {

class RevealingController;
class TextLabel;

class RevealingHintLabel : public Component {
    PD_COMPONENT(RevealingHintLabel)
public:
    /// The reveal it describes (scene reference); none: always revealCode.
    RevealingController* revealing = nullptr;
    /// Translation keys of the two hints.
    std::string revealCode = "TAP_TO_REVEAL";
    std::string continueCode = "TAP_TO_CONTINUE";

    void OnLanguageChanged(const std::string& languageCode);
    /// Whether the hint now asks for the press that ends the reveal.
    bool showsContinue() const { return _showsContinue; }

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnAttach() override;
    void OnTick() override;

private:
    void Refresh();

    TextLabel* _label = nullptr;
    bool _showsContinue = false;
};

}  // namespace pd
