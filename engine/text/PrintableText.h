#pragma once
// Outside text (file contents, command-line arguments, names from content)
// made safe to put in a message: whatever bytes it holds, the message stays
// one line of printable text and cannot act on the terminal that shows it.

#include <string>
#include <string_view>

namespace pd {

/// `text` with every byte that could act on a terminal written as "\xNN":
/// control characters (below 0x20, 0x7f), the C1 controls U+0080 … U+009F
/// and every byte that is not part of valid UTF-8 (so a NUL no longer cuts
/// the message short). Valid UTF-8 text and backslashes pass unchanged, so
/// applying it twice changes nothing more.
std::string PrintableText(std::string_view text);

/// PrintableText(text) in double quotes: "\"name\"".
std::string QuotedText(std::string_view text);

}  // namespace pd
