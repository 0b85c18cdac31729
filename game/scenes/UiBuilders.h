#pragma once
// Small helpers the scene builders use to make UI objects: rects, images,
// labelled buttons and windows. They only create objects and components;
// the builder decides the order (the attach order).

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"

namespace pd {

class Button;
class Window;

namespace ui {

/// A child with a RectTransform anchored at `anchor` (0..1 in the parent),
/// pivot centred, `size` in canvas units and `position` from the anchor.
GameObject& Rect(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position = {});
/// A child filling its parent.
GameObject& Stretch(GameObject& parent, const std::string& name);
/// An image on `object` (a rounded panel when `radius` > 0).
void AddImage(GameObject& object, Color color, float radius = 0);
/// A text label on its own child filling `parent`.
void AddLabel(GameObject& parent, const std::string& text, float fontSize, Color color);
/// A rounded button with a centred label; returns its Button.
Button& AddButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor, Vec2 size,
                  Vec2 position, Color color);
/// A full-screen window, closed from the start (alpha 0, inert). Its
/// adapter components are the caller's to add (after this).
GameObject& WindowObject(GameObject& canvas, const std::string& name);

}  // namespace ui
}  // namespace pd
