/*
 * Makes the developer panel's controls and the config inspector's pop-up, then connects them in a
 * second pass. The build pass creates objects, images, labels and the row templates' widgets, and
 * leaves pointers to them in MainSceneObjects. The attach-order list adds the behaviour components
 * to those objects, and the wiring pass looks these up to fill in keys, targets and templates. The
 * order is therefore build, attach, wire, and the panel and the UI root must exist before the
 * build.
 */
#include "game/scenes/MainSceneDevTools.h"

#include <cassert>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/devtools/DebugPreferenceToggle.h"
#include "game/devtools/ScriptableInspectorFieldWidget.h"
#include "game/devtools/ScriptableInspectorList.h"
#include "game/devtools/ScriptableInspectorNameWidget.h"
#include "game/devtools/ScriptableInspectorWindow.h"
#include "game/scenes/AttachedComponent.h"
#include "game/scenes/UiBuilders.h"
#include "game/ui/QuitGameWindow.h"
#include "game/widgets/Window.h"
#include "game/widgets/WindowOpenButton.h"

#ifndef PD_DEVELOPER_TOOLS
// Needs a value, 0 or 1, since a plain if tests it below: an empty definition would not compile.
#define PD_DEVELOPER_TOOLS 1
#endif

namespace pd {

namespace {

const Color kDeveloper{0.55f, 0.55f, 0.6f, 0.8f};
const Color kSwitchOn{0.36f, 0.75f, 0.42f, 1};
const Color kPanel{1, 0.97f, 0.92f, 1};
// Keep the alpha at 1: the inspector's list is not clipped, so its rows would show through the
// header while scrolling under it.
const Color kHeader{0.33f, 0.62f, 0.95f, 1};
const Color kInk{0.2f, 0.18f, 0.22f, 1};
const Color kFieldBack{1, 1, 1, 1};

// Finds the new label by searching the parent, so the parent should hold no other text.
TextLabel& LeftLabel(GameObject& parent, const std::string& text, float fontSize) {
    ui::AddLabel(parent, text, fontSize, kInk);
    auto* label = parent.GetComponentInChildren<TextLabel>();
    label->alignment = TextAlignment::Left;
    return *label;
}

/// A switch: a grey plate that turns green while on, with its label.
GameObject& SwitchObject(GameObject& parent, const DebugSwitch& s) {
    GameObject& o = ui::Rect(parent, s.objectName);
    ui::AddImage(o, kDeveloper, 16);
    auto& toggle = o.AddComponent<Toggle>();
    GameObject& check = ui::Stretch(o, "Checkmark");
    ui::AddImage(check, kSwitchOn, 16);
    toggle.checkmark = check.GetComponent<Image>();
    // The same table default goes to the DebugPreferenceToggle in WireMainDevTools, so both start
    // from one value.
    toggle.isOn = s.defaultState;
    ui::AddLabel(o, s.label, 30, Color::White());
    return o;
}

/// The heading row: the asset's name on a band.
GameObject& NameRow(GameObject& parent) {
    GameObject& row = ui::Rect(parent, "NameRow");
    ui::AddImage(row, kHeader, 12);
    ui::AddLabel(row, "", 34, Color::White());
    row.AddComponent<ScriptableInspectorNameWidget>()._label = row.GetComponentInChildren<TextLabel>();
    return row;
}

/// The field row: the field's name, then its value in an input field.
GameObject& FieldRow(GameObject& parent) {
    GameObject& row = ui::Rect(parent, "FieldRow");
    GameObject& name = ui::Rect(row, "Name");
    TextLabel& nameLabel = LeftLabel(name, "", 28);
    GameObject& value = ui::Rect(row, "Value");
    ui::AddImage(value, kFieldBack, 10);
    auto& field = value.AddComponent<InputField>();
    field.textComponent = &LeftLabel(value, "", 28);
    auto& widget = row.AddComponent<ScriptableInspectorFieldWidget>();
    widget.label = &nameLabel;
    widget.field = &field;
    return row;
}

}  // namespace

// Run once per MainSceneObjects: the switches are appended, and a second run would leave six
// entries against the three in kDebugSwitches, which the wiring indexes by position.
void BuildMainDevTools(MainSceneObjects& o) {
    o.inspectorOpenButton = &ui::AddButton(*o.devPanel, "InspectorOpenButton", "Tune", kDeveloper).gameObject();
    for (const DebugSwitch& s : kDebugSwitches) o.debugToggles.push_back(&SwitchObject(*o.devPanel, s));

    // The inspector's pop-up, over everything else. Nothing clips the list:
    // it scrolls under the opaque header and off the screen's bottom edge.
    o.inspector = &ui::WindowObject(*o.ui, "ScriptableInspectorWindow");
    ui::AddImage(ui::Stretch(*o.inspector, "Backdrop"), kPanel);
    o.inspectorScroll = &ui::Rect(*o.inspector, "ScrollView");
    o.inspectorList = &ui::Rect(*o.inspectorScroll, "Content");
    GameObject& header = ui::Rect(*o.inspector, "Header");
    ui::AddImage(header, kHeader);
    ui::AddLabel(ui::Rect(header, "Title"), "Config inspector", 44, Color::White());
    o.inspectorCloseButton = &ui::AddButton(header, "InspectorCloseButton", "Close", kDeveloper).gameObject();
    // The shared parent is switched off, not the rows, so the rows' own active flags are left
    // alone.
    GameObject& templates = ui::Rect(*o.inspector, "RowTemplates");
    templates.SetActive(false);  // copied by the list, never shown themselves
    o.inspectorNameRow = &NameRow(templates);
    o.inspectorFieldRow = &FieldRow(templates);

    // The objects are hidden, not left out, so the attach-order list and the wiring still find
    // every pointer set.
    if (!PD_DEVELOPER_TOOLS) {
        o.devPanel->SetActive(false);
        o.inspector->SetActive(false);
    }
}

void WireMainDevTools(const MainSceneObjects& o, ScriptableInspectorConfig* inspected) {
    // Entry i of debugToggles was made from entry i of kDebugSwitches, so index 2,
    // HudHiddenToggle, gets the key HUD_Hidden.
    for (size_t i = 0; i < o.debugToggles.size(); ++i) {
        auto& toggle = AttachedComponent<DebugPreferenceToggle>(o.debugToggles[i]);
        toggle.prefsKey = kDebugSwitches[i].prefsKey;
        toggle.defaultState = kDebugSwitches[i].defaultState;
    }
    // One window serves twice: as the open button's target and, at the end, as a pop-up that
    // blocks the quit window.
    Window& inspector = AttachedComponent<Window>(o.inspector);
    AttachedComponent<WindowOpenButton>(o.inspectorOpenButton).target = &inspector;
    AttachedComponent<ScriptableInspectorWindow>(o.inspector).scrollViewObject = o.inspectorScroll;
    AttachedComponent<ScrollRect>(o.inspectorScroll).content = o.inspectorList->GetComponent<RectTransform>();
    auto& list = AttachedComponent<ScriptableInspectorList>(o.inspectorList);
    list.scriptableInspectorConfig = inspected;
    list.nameTemplate = o.inspectorNameRow;
    list.fieldTemplate = o.inspectorFieldRow;
    // The back key closes the inspector (its close button), not the game.
    AttachedComponent<QuitGameWindow>(o.quit).blockingPopUps.push_back(&inspector);
}

}  // namespace pd
