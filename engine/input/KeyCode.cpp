/*
 * Translates key codes to names and back. Letters and digits are computed from their character
 * values, and the other keys share one table that both directions search, so the name KeyCodeName
 * gives for a known key parses back to that key. Aliases are known to the parser alone.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace pd {

namespace {
struct Named {
    KeyCode key;
    std::string_view name;
};
constexpr std::array kNamed{
    Named{KeyCode::None, "None"},
    Named{KeyCode::Backspace, "Backspace"},
    Named{KeyCode::Tab, "Tab"},
    Named{KeyCode::Return, "Return"},
    Named{KeyCode::Escape, "Escape"},
    Named{KeyCode::Space, "Space"},
    Named{KeyCode::Delete, "Delete"},
    Named{KeyCode::UpArrow, "UpArrow"},
    Named{KeyCode::DownArrow, "DownArrow"},
    Named{KeyCode::RightArrow, "RightArrow"},
    Named{KeyCode::LeftArrow, "LeftArrow"},
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for most negative values, which a plain char can hold, hence the casts.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::string_view KeyCodeName(KeyCode k) {
    // The result is only a view, so the strings it points into are static and outlive the call.
    static const std::array<std::string, 26> letters = [] {
        std::array<std::string, 26> a;
        for (int i = 0; i < 26; ++i) a[static_cast<size_t>(i)] = std::string(1, static_cast<char>('A' + i));
        return a;
    }();
    static const std::array<std::string, 10> digits = [] {
        std::array<std::string, 10> a;
        for (int i = 0; i < 10; ++i) a[static_cast<size_t>(i)] = "Alpha" + std::to_string(i);
        return a;
    }();
    // Letter codes are lower case but their names upper case: 99 is 'c', 99 - 97 = 2, and
    // letters[2] is "C".
    int v = static_cast<int>(k);
    if (v >= 'a' && v <= 'z') return letters[static_cast<size_t>(v - 'a')];
    if (v >= '0' && v <= '9') return digits[static_cast<size_t>(v - '0')];
    for (const auto& n : kNamed)
        if (n.key == k) return n.name;
    return "None";
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    if (name.size() == 1) {
        unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c)) return static_cast<KeyCode>(std::tolower(c));
        if (std::isdigit(c)) return static_cast<KeyCode>(c);
    }
    // "Alpha7" passes with '7' at index 5, and that character's value, 55, is already the key
    // code.
    if (name.size() == 6 && EqualsNoCase(name.substr(0, 5), "alpha") &&
        std::isdigit(static_cast<unsigned char>(name[5])))
        return static_cast<KeyCode>(name[5]);
    // The table holds None too, so "None" parses successfully to that key, whereas an unknown name
    // ends in nullopt.
    for (const auto& n : kNamed)
        if (EqualsNoCase(name, n.name)) return n.key;
    struct Alias {
        std::string_view name;
        KeyCode key;
    };
    static constexpr Alias aliases[] = {{"Enter", KeyCode::Return},    {"Back", KeyCode::Escape},
                                        {"Esc", KeyCode::Escape},      {"Up", KeyCode::UpArrow},
                                        {"Down", KeyCode::DownArrow},  {"Left", KeyCode::LeftArrow},
                                        {"Right", KeyCode::RightArrow}};
    for (const auto& a : aliases)
        if (EqualsNoCase(name, a.name)) return a.key;
    return std::nullopt;
}

}  // namespace pd
