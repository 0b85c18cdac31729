/*
 * Decodes UTF-8 one sequence at a time. The lead byte sets the length and the smallest value that
 * length may encode; continuation bytes add six bits each. Each pass consumes at least one byte,
 * so malformed input cannot stall the loop.
 */
#include "packages/text/Utf8.h"

namespace pd::text {

void DecodeUtf8(std::string_view s, std::vector<char32_t>& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int length = 0;
        char32_t cp = 0, min = 0;
        if ((b & 0xE0) == 0xC0) {
            length = 2, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4, cp = b & 0x07, min = 0x10000;
        } else {
            out.push_back(kReplacement);  // a continuation byte or 0xF8..0xFF
            ++i;
            continue;
        }
        int k = 1;
        // E2 82 AC builds 0x2, 0x82, then 0x20AC.
        for (; k < length && i + static_cast<size_t>(k) < n && (p[i + static_cast<size_t>(k)] & 0xC0) == 0x80; ++k)
            cp = (cp << 6) | (p[i + static_cast<size_t>(k)] & 0x3F);
        // k counts the bytes accepted, so E2 82 41 gives one replacement and the 41 is then
        // decoded as "A". C0 80 yields 0, below 0x80, and is refused as overlong.
        if (k < length || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            i += static_cast<size_t>(k);  // skip what was read, resume at the next lead byte
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(length);
    }
}

}  // namespace pd::text
