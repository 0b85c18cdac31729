/*
 * Makes UI objects by stacking small helpers: each creates a child under the given parent, adds
 * its components and returns it for the caller to extend. Buttons are a rect, an image, a Button
 * and a label child. Translated variants also append the label and its code to the caller's list.
 * FitButtons() belongs after the layout has set the sizes, because it derives corners and text
 * from them.
 */
#include "game/scenes/UiBuilders.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/widgets/Window.h"

namespace pd::ui {

GameObject& Rect(GameObject& parent, const std::string& name) {
    GameObject& o = parent.CreateChild(name);
    o.AddComponent<RectTransform>();
    return o;
}

GameObject& Stretch(GameObject& parent, const std::string& name) {
    GameObject& o = parent.CreateChild(name);
    auto& r = o.AddComponent<RectTransform>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    return o;
}

void AddImage(GameObject& object, Color color, float radius) {
    auto& img = object.AddComponent<Image>();
    img.color = color;
    img.cornerRadius = radius;
}

GameObject& AddLabel(GameObject& parent, const std::string& text, float fontSize, Color color) {
    GameObject& o = Stretch(parent, "Label");
    auto& label = o.AddComponent<TextLabel>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return o;
}

GameObject& AddTranslatedLabel(GameObject& parent, const std::string& code, Color color,
                               std::vector<TranslatedLabel>& texts) {
    GameObject& label = AddLabel(parent, code, kLayoutFontSize, color);
    // The list keeps a pointer to the label object, so that object must outlive the list's use.
    texts.push_back({&label, code});
    return label;
}

Button& AddButton(GameObject& parent, const std::string& name, const std::string& label, Color color) {
    GameObject& o = Rect(parent, name);
    AddImage(o, color);
    auto& b = o.AddComponent<Button>();
    // Size 0 is a placeholder until FitButtons() sets it from the button's height.
    AddLabel(o, label, 0, Color::White());
    return b;
}

void FitButtons(GameObject& root) {
    std::vector<Button*> buttons;
    root.GetComponentsInChildren<Button>(buttons);
    for (Button* b : buttons) {
        auto* rect = b->GetComponent<RectTransform>();
        if (!rect) continue;
        // This equals the height only while both anchors share one y, as a stretched rect holds 0
        // here. A height of 150 gives a radius of 45 and a font size of 63.
        const float height = rect->sizeDelta.y;
        if (auto* image = b->GetComponent<Image>()) image->cornerRadius = height * 0.3f;
        if (auto* label = b->GetComponentInChildren<TextLabel>()) label->fontSize = height * 0.42f;
    }
}

Button& AddTranslatedButton(GameObject& parent, const std::string& name, const std::string& code, Color color,
                            std::vector<TranslatedLabel>& texts) {
    Button& b = AddButton(parent, name, code, color);
    // The text sits on the child AddButton() made, so that child is recorded, not the button
    // itself.
    texts.push_back({&b.GetComponentInChildren<TextLabel>()->gameObject(), code});
    return b;
}

GameObject& WindowObject(GameObject& canvas, const std::string& name) {
    GameObject& o = Stretch(canvas, name);
    auto& g = o.AddComponent<CanvasGroup>();
    // Closed from the start: invisible and inert until its first open.
    g.alpha = 0;
    g.interactable = false;
    g.blocksRaycasts = false;
    o.AddComponent<Window>();
    return o;
}

}  // namespace pd::ui
