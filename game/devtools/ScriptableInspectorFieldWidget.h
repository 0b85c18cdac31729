#pragma once
// The inspector's field row: one field's name and its value in an input
// field. Every edit of the text is converted with the field type's
// conversion and, when it converts, written into the live asset at once (so
// 1 on the way to 1.5 is written too). Text that does not convert, or a
// value outside the field's bounds, is ignored silently: the field keeps its
// last value and the typed text stays. The row shows the value as it was
// when it was made; it is not refreshed.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace pd {

class ConfigAsset;
class InputField;
class TextLabel;
struct FieldDescription;

class ScriptableInspectorFieldWidget : public Component {
    PD_COMPONENT(ScriptableInspectorFieldWidget)
public:
    /// The field's name. Set by the row's template.
    TextLabel* label = nullptr;
    /// The value. Set by the row's template.
    InputField* field = nullptr;

    /// Binds the row to `targetField` of `targetObject` and shows its value
    /// (without an edit). A field whose type has no text conversion is shown
    /// with its input field not interactable.
    void SetUp(const FieldDescription& targetField, ConfigAsset& targetObject);
    void OnValueChanged(const std::string& newValue);

    void RemapReferences(const CloneMap& map) override;

protected:
    /// Listens to the input field's edits.
    void OnAttach() override;

private:
    const FieldDescription* _targetField = nullptr;
    ConfigAsset* _targetObject = nullptr;
    std::function<bool(ConfigAsset&, std::string_view)> _converter;
};

}  // namespace pd
