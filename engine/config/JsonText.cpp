/*
 * Forwards JSON parsing and whole-file reading to the engine's shared helpers.
 */
#include "engine/config/JsonText.h"

#include "engine/io/RegularFile.h"
#include "engine/json/JsonSyntax.h"

namespace pd {

std::optional<nlohmann::ordered_json> ParseJsonText(std::string_view text, std::string* error) {
    JsonSyntaxError syntax;
    std::optional<nlohmann::ordered_json> value = ParseJson<nlohmann::ordered_json>(text, &syntax);
    // A null `error` is allowed: the caller then learns of the failure only from the empty result.
    if (!value && error) *error = syntax.ToString();
    return value;
}

bool ReadTextFile(const std::string& path, std::string& out, std::string* error) {
    return ReadRegularFile(path, out, error);
}

}  // namespace pd
