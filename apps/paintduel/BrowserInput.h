#pragma once
// Browser input events in the engine's terms, for the web build's page
// glue (web/WebInput): which touch is the pointer, and what a DOM key name
// means. Plain logic with no browser in it, so it is tested natively.
//
// The primary touch: the first finger that goes down while no finger is
// held is the pointer until it lifts or is cancelled; every other finger
// is ignored (the game plays with one finger, multi-touch off). A cancelled
// touch (the system took the gesture over) is a release where it was last.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "engine/gl/GlfwWindow.h"
#include "engine/input/KeyCode.h"

namespace pd {

class PrimaryTouch {
public:
    enum class Phase { Start, Move, End, Cancel };
    /// One finger of a DOM touch event: its identifier, where it is in
    /// drawing-buffer pixels from the bottom-left corner, and whether this
    /// event is about it (the event's changedTouches).
    struct Point {
        long id = 0;
        Vec2 position{};
        bool changed = false;
    };

    /// The pointer event a DOM touch event makes, if any. `points` are the
    /// fingers the event lists (a touchend lists the lifted ones as changed).
    std::optional<GlfwWindow::Event> Handle(Phase phase, std::span<const Point> points);

    /// A finger is the pointer now.
    bool held() const { return _held; }

private:
    bool _held = false;
    long _id = 0;
    Vec2 _last{};
};

/// The key of a DOM KeyboardEvent.key ("Escape", "Enter", "a", "ArrowUp",
/// " "); nothing for keys the game has no code for.
std::optional<KeyCode> KeyFromDomKey(std::string_view key);

/// The character a DOM KeyboardEvent.key types: a key name of exactly one
/// character (any script; " " included), when no Control, Alt or Meta
/// modifier is held. Nothing for named keys ("Enter", "Shift", "Dead").
std::optional<char32_t> TextFromDomKey(std::string_view key, bool control, bool alt, bool meta);

}  // namespace pd
