#pragma once
// UTF-8 decoding for text layout.

#include <string_view>
#include <vector>

namespace pd::text {

/// The replacement character, shown for bytes that are not valid UTF-8.
constexpr char32_t kReplacement = 0xFFFD;

/// Appends the code points of `utf8` to `out`. Malformed sequences (stray
/// continuation bytes, truncated or overlong forms, surrogates, values
/// above U+10FFFF) each become one kReplacement; decoding never reads past
/// the end of the text.
void DecodeUtf8(std::string_view utf8, std::vector<char32_t>& out);

}  // namespace pd::text
