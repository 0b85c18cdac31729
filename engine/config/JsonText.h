#pragma once
// Content files as JSON: reading them (regular files only, see
// engine/io/RegularFile.h) and parsing them without exceptions, with a
// readable message and position when the text is malformed.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace pd {

/// The parsed value (keys in file order), or nothing with `error` set
/// ("malformed JSON at line 3, column 7: …"). Values nested deeper than
/// kMaxJsonDepth (128) levels are refused as malformed.
std::optional<nlohmann::ordered_json> ParseJsonText(std::string_view text, std::string* error);

/// Reads a whole regular file; false with `error` set when it cannot be
/// read or is not a regular file ("is a folder, not a regular file"). Never
/// blocks on a FIFO.
bool ReadTextFile(const std::string& path, std::string& out, std::string* error);

}  // namespace pd
