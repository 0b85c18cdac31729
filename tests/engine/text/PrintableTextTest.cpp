// Outside text made printable: what passes, what is escaped, and that a
// second pass changes nothing.

#include <gtest/gtest.h>

#include <string>

#include "engine/text/PrintableText.h"

namespace pd {
namespace {

using namespace std::string_literals;

// Runs a table of raw strings through PrintableText and QuotedText. Printable ASCII and
// well-formed UTF-8 letters pass as they are; control bytes, and each byte of a malformed sequence
// or an encoded C1 control, come out as \xNN in lower-case hex. The backslash itself stays single,
// so one pass leaves nothing that a second pass would escape.
TEST(PrintableTextTest, EscapesEveryByteThatCouldActOnATerminal) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    // The NUL row needs its s suffix: built from a plain const char* the string would end after
    // the a.
    const Case cases[] = {
        {"plain text and a backslash", "Ann \\ \"B\"", "Ann \\ \"B\""},
        {"UTF-8 letters", "é 画 😀", "é 画 😀"},
        {"newline and tab", "a\nb\tc", "a\\x0ab\\x09c"},
        {"an escape sequence", "\x1b[2J", "\\x1b[2J"},
        {"NUL keeps the rest", "a\0b"s, "a\\x00b"},
        {"DEL", "\x7f", "\\x7f"},
        {"a C1 control in UTF-8 (CSI)",
         "\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},
        {"a byte that is no UTF-8", "\xff\xfe", "\\xff\\xfe"},
        {"a cut-off sequence", "\xe2\x82", "\\xe2\\x82"},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintableText(c.text), c.shown);
        EXPECT_EQ(PrintableText(PrintableText(c.text)), c.shown) << "a second pass changes nothing";
        EXPECT_EQ(QuotedText(c.text), "\"" + c.shown + "\"");
    }
}

}  // namespace
}  // namespace pd
