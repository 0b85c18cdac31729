/*
 * Runs byte strings through DecodeUtf8 and compares the resulting code points, with valid and
 * malformed input in one table. What counts as one malformed sequence is fixed by the expected
 * number of replacements: C0 AF gives one, FF FE gives two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packages/text/Utf8.h"

namespace pd::text {
namespace {

TEST(Utf8Test, DecodesValidTextAndReplacesEachMalformedSequenceOnce) {
    constexpr char32_t R = kReplacement;
    struct Case {
        const char* name;
        // A hex escape takes every hex digit after it, so "a\x80" and "b" are separate literals;
        // joined, they would read \x80b.
        std::string bytes;
        std::vector<char32_t> expected;
    };
    const Case cases[] = {
        {"ASCII", "Hi!", {U'H', U'i', U'!'}},
        {"two, three and four bytes", "\xC3\xA9\xD0\x96\xE2\x82\xAC\xF0\x9F\x8E\xA8", {0xE9, 0x416, 0x20AC, 0x1F3A8}},
        {"a stray continuation byte",
         "a\x80"
         "b",
         {U'a', R, U'b'}},
        {"a sequence cut short by the end", "a\xE2\x82", {U'a', R}},
        {"a sequence cut short by ASCII", "\xE2x", {R, U'x'}},
        {"an overlong form", "\xC0\xAF", {R}},
        {"a UTF-16 surrogate", "\xED\xA0\x80", {R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R}},
        {"bytes that never start a sequence", "\xFF\xFE", {R, R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char32_t> out;
        DecodeUtf8(c.bytes, out);
        EXPECT_EQ(out, c.expected);
    }
}

}  // namespace
}  // namespace pd::text
