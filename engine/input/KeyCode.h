#pragma once
// Keyboard and device keys. Values follow ASCII where a key has a
// character; the device's back button arrives as Escape (27).

#include <optional>
#include <string_view>

namespace pd {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
};

/// The member name ("Escape", "A", "Alpha1", "UpArrow"); "None" for unknown values.
std::string_view KeyCodeName(KeyCode k);
/// Parses a member name, case-insensitively; also accepts single letters and
/// digits ("a", "7"), "Enter" for Return, "Up"/"Down"/"Left"/"Right" and "Back".
std::optional<KeyCode> ParseKeyCode(std::string_view name);

}  // namespace pd

namespace pd {
/// Member names for traces and config files.
inline std::string_view EnumName(KeyCode k) { return KeyCodeName(k); }
inline bool EnumFromName(std::string_view name, KeyCode& out) {
    auto k = ParseKeyCode(name);
    if (k) out = *k;
    return k.has_value();
}
}  // namespace pd
