#pragma once
// A hint shown inside an empty input field ("Your name"): the text label on
// this object is enabled exactly while the field it belongs to is empty and
// has no focus, checked every tick. The hint's own text is set elsewhere
// (a translated label on the same object).

#include "engine/scene/Component.h"

namespace pd {

class InputField;
class TextLabel;

class InputFieldPlaceholder : public Component {
    PD_COMPONENT(InputFieldPlaceholder)
public:
    /// The field the hint belongs to (scene reference); none: always hidden.
    InputField* field = nullptr;

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnAttach() override;
    void OnTick() override;

private:
    TextLabel* _label = nullptr;
};

}  // namespace pd
