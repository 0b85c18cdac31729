/*
 * Parses configuration texts into booleans, cells and feature states. ReadRemoteBool builds on the
 * trimming, and OverrideStates on OverrideCells. Trimming and cutting return views into the
 * caller's text, which must outlive them.
 */
#include "game/publisher/RemoteValueText.h"

#include "engine/config/EnumNames.h"

namespace pd {

namespace {

/// The length of the white space (or NUL) character that starts `s`, 0 when it starts with none.
size_t LeadingSpace(std::string_view s) {
    if (s.empty()) return 0;
    // Reading past the end gives 0, so a multi-byte character cut short matches nothing.
    const auto b = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    const unsigned c = b(0);
    if (c == 0 || c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    // U+0085, U+00A0
    if (c == 0xC2 && (b(1) == 0x85 || b(1) == 0xA0)) return 2;
    // U+1680
    if (c == 0xE1 && b(1) == 0x9A && b(2) == 0x80) return 3;
    // U+2000 … U+200A, U+2028, U+2029, U+202F, U+205F
    if (c == 0xE2 && b(1) == 0x80 && ((b(2) >= 0x80 && b(2) <= 0x8A) || b(2) == 0xA8 || b(2) == 0xA9 || b(2) == 0xAF))
        return 3;
    if (c == 0xE2 && b(1) == 0x81 && b(2) == 0x9F) return 3;
    // U+3000
    if (c == 0xE3 && b(1) == 0x80 && b(2) == 0x80) return 3;
    return 0;
}

/// The length of the white space (or NUL) character that ends `s`, 0 when it ends with none.
size_t TrailingSpace(std::string_view s) {
    // Tries suffixes of one to three bytes and accepts one only if a single space character fills
    // it. For "x" followed by E2 80 83, the suffixes 83 and 80 83 fail and all three bytes match.
    for (size_t n = 1; n <= 3 && n <= s.size(); ++n)
        if (LeadingSpace(s.substr(s.size() - n)) == n) return n;
    return 0;
}

}  // namespace

// Text made only of white space shrinks to an empty view, for which both helpers return 0 and the
// loops stop.
std::string_view TrimWhiteSpaceAndNul(std::string_view s) {
    while (size_t n = LeadingSpace(s)) s.remove_prefix(n);
    while (size_t n = TrailingSpace(s)) s.remove_suffix(n);
    return s;
}

RemoteBool ReadRemoteBool(std::string_view text) {
    if (text.empty()) return {RemoteBool::Kind::Missing, false};
    const std::string_view word = TrimWhiteSpaceAndNul(text);
    if (EqualsIgnoreCase(word, "true")) return {RemoteBool::Kind::Word, true};
    if (EqualsIgnoreCase(word, "false")) return {RemoteBool::Kind::Word, false};
    // The digits are compared with the untrimmed text: " true " is a Word, but " 1" is Unparsable.
    if (text == "1") return {RemoteBool::Kind::One, true};
    if (text == "0") return {RemoteBool::Kind::Zero, false};
    return {RemoteBool::Kind::Unparsable, false};
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

std::vector<std::string_view> OverrideCells(std::string_view text) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (size_t semi; (semi = text.find(';', start)) != std::string_view::npos; start = semi + 1)
        cells.push_back(text.substr(start, semi - start));
    cells.push_back(text.substr(start));
    return cells;
}

std::vector<bool> OverrideStates(std::string_view text, size_t featureCount) {
    const std::vector<std::string_view> cells = OverrideCells(text);
    std::vector<bool> states(featureCount, false);
    // Cells beyond featureCount are ignored. "1;;1" with four features gives on, off, on, off.
    for (size_t i = 0; i < featureCount && i < cells.size(); ++i) states[i] = cells[i] == "1";
    return states;
}

}  // namespace pd
