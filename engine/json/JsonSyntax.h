#pragma once
// Checking and parsing JSON text from files without exceptions (they are
// off in the web build), with the place and the reason when it is malformed.
//
// Values nested deeper than kMaxJsonDepth levels are refused before any
// parsing: copying, printing and freeing a parsed value recurse once a
// level, and a hundred thousand levels (half a megabyte of text) overflow
// the stack.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace pd {

inline constexpr int kMaxJsonDepth = 128;

struct JsonSyntaxError {
    size_t line = 1;    ///< 1-based
    size_t column = 1;  ///< 1-based, in bytes
    /// The reason, printable: "syntax error while parsing value - invalid literal; last read: 'x'".
    std::string message;

    /// "malformed JSON at line 3, column 7: <message>".
    std::string ToString() const;
};

/// Nothing when no value of `text` opens more than kMaxJsonDepth levels,
/// else the place of the bracket that opens one level too many. Brackets
/// inside strings do not count; for text that is malformed before that
/// place the parser reports its own error there.
std::optional<JsonSyntaxError> CheckJsonDepth(std::string_view text);

/// Nothing when `text` is one well-formed JSON value within the depth,
/// else the first problem. Builds no value.
std::optional<JsonSyntaxError> CheckJsonSyntax(std::string_view text);

/// The value of `text` as a `JsonType` (nlohmann::json or ordered_json), or
/// nothing with `error` (when given) set to what CheckJsonSyntax reports.
template <class JsonType>
std::optional<JsonType> ParseJson(std::string_view text, JsonSyntaxError* error) {
    if (auto deep = CheckJsonDepth(text)) {
        if (error) *error = std::move(*deep);
        return std::nullopt;
    }
    JsonType value = JsonType::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!value.is_discarded()) return value;
    if (error) *error = CheckJsonSyntax(text).value_or(JsonSyntaxError{1, 1, "parse error"});
    return std::nullopt;
}

}  // namespace pd
