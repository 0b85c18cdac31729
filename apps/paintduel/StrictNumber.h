#pragma once
// Strict number parsing for command-line values and script arguments: the
// whole text must be the number (no blanks, no trailing characters), and
// floating-point values must be finite.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace pd {

/// A finite decimal number ("1", "-2.5", "1e-3"); nullopt for anything else
/// (empty, "1.5x", "nan", "inf", " 1").
inline std::optional<double> ParseStrictDouble(std::string_view text) {
    double v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

/// A decimal integer of type T ("12", "-3" where T is signed); nullopt on
/// trailing characters, a fraction or overflow.
template <class T>
std::optional<T> ParseStrictInteger(std::string_view text) {
    T v{};
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
    return v;
}

}  // namespace pd
