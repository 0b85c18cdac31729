#pragma once
// Forward declarations of the UI module, for headers that only pass
// pointers around.

namespace pd {
struct Rect;
class Canvas;
class CanvasGroup;
class RectTransform;
class Image;
class Selectable;
class Button;
class Toggle;
class TextLabel;
class InputField;
class UiTree;
class EventSystem;
}  // namespace pd
