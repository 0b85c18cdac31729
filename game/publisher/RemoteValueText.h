#pragma once
// How the remote-configuration controller reads texts: a remote value as a
// boolean, and the "overrideTestGroup" preference as fixed feature states.
// Pure functions, so their edge cases are tested (and fuzzed) on their own.

#include <string>
#include <string_view>
#include <vector>

namespace pd {

/// `s` without white space (ASCII and Unicode, in UTF-8) and NUL characters
/// at either end.
std::string_view TrimWhiteSpaceAndNul(std::string_view s);

/// What a remote value says as a boolean.
struct RemoteBool {
    enum class Kind {
        Missing,     ///< empty: the remote has no value
        Word,        ///< "true" or "false" in any case, white space and NULs around ignored
        One,         ///< exactly "1"
        Zero,        ///< exactly "0"
        Unparsable,  ///< anything else
    };
    Kind kind = Kind::Missing;
    bool value = false;  ///< the value for Word, One and Zero
};
RemoteBool ReadRemoteBool(std::string_view text);

/// "True" or "False", the way the log writes booleans.
const char* BoolText(bool value);

/// The override's cells: the text cut at every ';' (so "" is one empty cell
/// and "1;" two). The state of feature i is whether cell i is exactly "1";
/// features past the last cell are off.
std::vector<std::string_view> OverrideCells(std::string_view text);
std::vector<bool> OverrideStates(std::string_view text, size_t featureCount);

}  // namespace pd
