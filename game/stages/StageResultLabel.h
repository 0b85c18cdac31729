#pragma once
// The result of the stage just finished, in the current language: the
// text of successTranslationCode after a win, of failureTranslationCode
// after a loss.

#include <string>

#include "engine/scene/Component.h"

namespace pd {

class TextLabel;

class StageResultLabel : public Component {
    PD_COMPONENT(StageResultLabel)
public:
    /// Key of the text after a win. Default empty.
    std::string successTranslationCode;
    /// Key of the text after a loss. Default empty.
    std::string failureTranslationCode;

    void OnStageFinished(int index, bool success);

protected:
    /// Finds the label on its own object and listens to StageFinished.
    void OnAttach() override;

private:
    TextLabel* _label = nullptr;
};

}  // namespace pd
