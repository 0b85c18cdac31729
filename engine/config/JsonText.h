#pragma once
// Parsing JSON text without exceptions (they are off in the web build),
// with a readable message and position when the text is malformed.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace pd {

/// The parsed value (keys in file order), or nothing with `error` set ("line 3, column 7: …").
/// Values nested deeper than 128 levels are refused as malformed.
std::optional<nlohmann::ordered_json> ParseJsonText(std::string_view text, std::string* error);

/// Reads a whole file; false with `error` set when it cannot be read.
bool ReadTextFile(const std::string& path, std::string& out, std::string* error);

}  // namespace pd
