/*
 * Turns browser touches and key names into pointer events, key codes and characters. Touch
 * handling keeps one finger's identifier and last position between calls; the two key functions
 * hold no state.
 */
#include "apps/paintduel/BrowserInput.h"

#include <vector>

#include "packages/text/Utf8.h"

namespace pd {

using Event = GlfwWindow::Event;

std::optional<Event> PrimaryTouch::Handle(Phase phase, std::span<const Point> points) {
    for (const Point& p : points) {
        if (!p.changed) continue;
        if (phase == Phase::Start) {
            // Another finger never takes over while one is held.
            if (_held) continue;
            _held = true;
            _id = p.id;
            _last = p.position;
            return Event{Event::Type::PointerDown, p.position};
        }
        if (!_held || p.id != _id) continue;
        if (phase == Phase::Move) {
            _last = p.position;
            return Event{Event::Type::PointerMove, p.position};
        }
        _held = false;
        // A cancel is no lift of the finger: it ends where the pointer was.
        if (phase == Phase::End) _last = p.position;
        return Event{Event::Type::PointerUp, _last};
    }
    return std::nullopt;
}

std::optional<KeyCode> KeyFromDomKey(std::string_view key) {
    if (key == " ") return KeyCode::Space;
    // One byte means one ASCII character; longer names must match the list below, after "ArrowUp"
    // has become "Up".
    if (key.size() == 1) return ParseKeyCode(key);
    if (key.starts_with("Arrow")) key.remove_prefix(5);
    for (std::string_view name : {"Escape", "Enter", "Backspace", "Tab", "Delete", "Up", "Down", "Left", "Right"})
        if (key == name) return ParseKeyCode(key);
    return std::nullopt;
}

std::optional<char32_t> TextFromDomKey(std::string_view key, bool control, bool alt, bool meta) {
    if (control || alt || meta || key.empty()) return std::nullopt;
    std::vector<char32_t> decoded;
    text::DecodeUtf8(key, decoded);
    // "Enter" decodes to five characters and is dropped, while "é", two bytes but one character,
    // passes. Control characters and DELETE are refused.
    if (decoded.size() != 1 || decoded[0] < 0x20 || decoded[0] == 0x7f) return std::nullopt;
    return decoded[0];
}

}  // namespace pd
