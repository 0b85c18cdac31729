#pragma once
// Base of the two stage number labels: shows a stage's number 1-based (plus
// an offset), after a translated prefix ("Level 4", "Niveau 4") or alone,
// on the text label of its own object, and shows it again in the new
// language on every language change.
//
// The number is the 0-based stage index + the label's offset (1 for the
// current stage, 2 for the next), worked out in 64 bits: the index runs up
// to the largest int and the shown number goes one or two past it.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace pd {

class TextLabel;

class StageNumberLabel : public Component {
public:
    /// Show the prefix before the number. Default true on the current-stage
    /// label, false on the next-stage label.
    bool addPrefix;
    /// Key of the prefix; empty shows the literal "Level ". Default empty.
    std::string prefixTranslationCode;

    /// Shows the stored index again (index 0 before any stage event).
    void OnLanguageChanged(const std::string& language);

    int currentStageIndex() const { return _currentStageIndex; }
    TextLabel* label() const { return _label; }

    /// The text for the 0-based `stageIndex` shown `offset` past it.
    static std::string StageText(int stageIndex, int offset, bool addPrefix, const std::string& prefixTranslationCode);

protected:
    StageNumberLabel(bool addPrefixByDefault, int offset) : addPrefix(addPrefixByDefault), _offset(offset) {}
    StageNumberLabel(const StageNumberLabel&) = default;

    /// Finds the label and listens to LanguageChanged; derived classes that
    /// override this call it first.
    void OnAttach() override;
    /// Stores the index and shows it.
    void ShowStage(int stageIndex);

private:
    TextLabel* _label = nullptr;
    int _currentStageIndex = 0;
    int _offset;
};

}  // namespace pd
