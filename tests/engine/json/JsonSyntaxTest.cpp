// The one JSON syntax check of the engine: positions, depth, and the typed
// parse built on it.

#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonSyntax.h"

namespace pd {
namespace {

// Runs each text through CheckJsonSyntax and through ParseJson for two document types, and expects
// the three to agree on whether it is well-formed. For a bad text the error filled in by the parse
// must read exactly like the one from the check, so callers can use either.
TEST(JsonSyntaxTest, ReportsThePlaceAndTheReasonOfTheFirstProblem) {
    struct Case {
        const char* name;
        std::string text;
        const char* shown;  // nullptr: well-formed
    };
    // Lines and columns count from 1 and point at the offending byte: in "{} x" the x is column 4,
    // and with 129 opening brackets the last one, at column 129, is the first past the limit.
    const Case cases[] = {
        {"an object", R"({"a": [1, 2.5, "x", null, true]})", nullptr},
        {"nested to the limit", std::string(128, '[') + std::string(128, ']'), nullptr},
        {"brackets inside strings do not nest", R"(["[[[[)" + std::string(200, '[') + R"("])", nullptr},
        {"one level too deep", std::string(129, '[') + std::string(129, ']'),
         "malformed JSON at line 1, column 129: nested deeper than 128 levels"},
        {"a bad value on line 2", "{\"a\":\n  x}",
         "malformed JSON at line 2, column 3: syntax error while parsing value"},
        {"empty", "", "malformed JSON at line 1, column 1: syntax error while parsing value - unexpected end of input"},
        {"text after the value", "{} x", "malformed JSON at line 1, column 4: syntax error"},
        {"a control byte", "[\"\x01\"]",
         "malformed JSON at line 1, column 3: syntax error while parsing value - invalid string"},
        {"a byte that is no UTF-8", "[\"\xff\"]", "malformed JSON at line 1, column 3: syntax error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = CheckJsonSyntax(c.text);
        JsonSyntaxError parseError;
        const auto ordered = ParseJson<nlohmann::ordered_json>(c.text, &parseError);
        const auto plain = ParseJson<nlohmann::json>(c.text, nullptr);
        if (!c.shown) {
            EXPECT_FALSE(problem) << problem->ToString();
            EXPECT_TRUE(ordered && plain);
            continue;
        }
        ASSERT_TRUE(problem);
        // Searching backwards from position 0 can only match at the start, so this compares a
        // prefix and leaves the rest of the wording free.
        EXPECT_EQ(problem->ToString().rfind(c.shown, 0), 0u) << problem->ToString();
        EXPECT_FALSE(ordered || plain);
        EXPECT_EQ(parseError.ToString(), problem->ToString());
        // The cast keeps bytes from 0x80 up from turning negative where char is signed; a control
        // byte in the input must not reach the message raw.
        for (char ch : problem->ToString()) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << "printable";
    }
}

}  // namespace
}  // namespace pd
