#pragma once
// Base of the components that show a text on the text label of their own
// object and fetch it again on every language change. A missing label is
// logged once, when attached; the component then shows nothing.

#include <string>

#include "engine/scene/Component.h"

namespace pd {

class TextLabel;

class TranslationLabel : public Component {
public:
    virtual void OnLanguageChanged(const std::string& languageCode) = 0;
    TextLabel* label() const { return _label; }

protected:
    TranslationLabel() = default;
    TranslationLabel(const TranslationLabel&) = default;

    /// Finds the label and listens to LanguageChanged.
    void OnAttach() override;
    /// Sets the label's text, when there is a label.
    void Show(std::string text);

private:
    void LanguageChanged(const std::string& languageCode) { OnLanguageChanged(languageCode); }
    TextLabel* _label = nullptr;
};

}  // namespace pd
