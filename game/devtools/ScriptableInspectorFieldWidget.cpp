#include "game/devtools/ScriptableInspectorFieldWidget.h"

#include <vector>

#include "engine/config/TypeDescription.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"

namespace pd {

namespace {
/// The kinds whose text converts (the others refuse every text).
bool Converts(FieldKind kind) {
    return kind == FieldKind::Int || kind == FieldKind::Float || kind == FieldKind::Bool || kind == FieldKind::String ||
           kind == FieldKind::Enum;
}
}  // namespace

void ScriptableInspectorFieldWidget::OnAttach() {
    if (field) subscriptions().Add<&ScriptableInspectorFieldWidget::OnValueChanged>(field->onValueChanged, this);
}

void ScriptableInspectorFieldWidget::SetUp(const FieldDescription& targetField, ConfigAsset& targetObject) {
    _targetField = &targetField;
    _targetObject = &targetObject;
    _converter = targetField.writeFromText;
    if (label) label->SetText(targetField.name);
    if (field) {
        field->SetTextWithoutNotify(targetField.readText(targetObject));
        field->interactable = Converts(targetField.kind);
    }
}

void ScriptableInspectorFieldWidget::OnValueChanged(const std::string& newValue) {
    if (!_targetField || !_targetObject || !_converter) return;
    // The value the game had, to go back to when the new one breaks a bound
    // the game relies on (a hold delay of 0, a brush wider than the canvas).
    // Every kind that converts reads back from its own text unchanged.
    const std::string before = _targetField->readText(*_targetObject);
    if (!_converter(*_targetObject, newValue)) return;
    std::vector<std::string> problems;
    if (_targetField->validate) _targetField->validate(*_targetObject, problems);
    if (!problems.empty()) _converter(*_targetObject, before);
}

void ScriptableInspectorFieldWidget::RemapReferences(const CloneMap& map) {
    map.Remap(label);
    map.Remap(field);
}

}  // namespace pd
