#pragma once
// Small helpers the scene builders use to make UI objects: rects, images,
// labelled buttons and windows. They only create objects and components;
// the builder decides the order (the attach order). They state no layout
// numbers: anchors, sizes and positions come from the layout file.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "game/scenes/MainSceneObjects.h"

namespace pd {

class Button;
class Window;

namespace ui {

/// A child with a RectTransform (anchors and pivot centred until the layout
/// file places it).
GameObject& Rect(GameObject& parent, const std::string& name);
/// A child filling its parent.
GameObject& Stretch(GameObject& parent, const std::string& name);
/// An image on `object` (a rounded panel when `radius` > 0).
void AddImage(GameObject& object, Color color, float radius = 0);
/// The size of a label until the layout file gives it its own ("fontSize").
inline constexpr float kLayoutFontSize = 40;

/// A text label on its own child "Label" filling `parent`; returns that child.
GameObject& AddLabel(GameObject& parent, const std::string& text, float fontSize, Color color);
/// A label whose text is the translation of `code` (the code until the
/// first language change), recorded in `texts`; its size comes from the
/// layout file.
GameObject& AddTranslatedLabel(GameObject& parent, const std::string& code, Color color,
                               std::vector<TranslatedLabel>& texts);
/// A rounded button (a Rect) with a centred label; returns its Button. Its
/// corner radius and label size follow its height once FitButtons ran.
Button& AddButton(GameObject& parent, const std::string& name, const std::string& label, Color color);
/// A button whose caption is the translation of `code`, recorded in `texts`.
Button& AddTranslatedButton(GameObject& parent, const std::string& name, const std::string& code, Color color,
                            std::vector<TranslatedLabel>& texts);
/// After the layout: every button at or below `root` gets corners rounded
/// by 0.3 of its height and a label 0.42 of its height.
void FitButtons(GameObject& root);
/// A full-screen window, closed from the start (alpha 0, inert). Its
/// adapter components are the caller's to add (after this).
GameObject& WindowObject(GameObject& canvas, const std::string& name);

}  // namespace ui
}  // namespace pd
