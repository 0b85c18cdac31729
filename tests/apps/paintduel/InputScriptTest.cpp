// Input-script parsing: every command with its arguments, comments and
// blanks, and errors that name the file and line.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "apps/paintduel/InputScript.h"
#include "tests/support/TempDir.h"

namespace pd {
namespace {

using Type = ScriptCommand::Type;

TEST(InputScriptTest, ParsesEveryCommandIgnoringCommentsAndBlanks) {
    const std::string text =
        "# a whole-line comment\n"
        "\n"
        "   wait 1.5   # trailing comment\n"
        "frames 3\r\n"
        "\tdown 10 20\n"
        "move 30.5 -4\n"
        "up\n"
        "tap 1e2 5\n"
        "drag 0 0 100 50 0.25\n"
        "key Escape\n"
        "key a\n"
        "click StartGameButton\n"
        "pref int Stage 4\n"
        "pref string playerName \"Ann # Lee \\\"A\\\"\"\n"
        "pref string empty \"\"\n"
        "pref delete LANG\n"
        "screenshot out.png\n"
        "type \"Zoë Ö\"\n"
        "quit";  // no final newline
    std::vector<std::string> errors;
    auto script = InputScript::Parse(text, "s.txt", &errors);
    ASSERT_TRUE(script) << (errors.empty() ? "" : errors[0]);
    const auto& c = script->commands();
    // Must stop the test on a wrong count, as the checks below index up to c[16].
    ASSERT_EQ(c.size(), 17u);

    EXPECT_EQ(c[0].type, Type::Wait);
    EXPECT_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].type, Type::Frames);
    EXPECT_EQ(c[1].frames, 3);
    EXPECT_EQ(c[2].type, Type::Down);
    // Commands with a single position keep it in from; drag also fills to, and its fifth number
    // goes to seconds.
    EXPECT_EQ(c[2].from, (Vec2{10, 20}));
    EXPECT_EQ(c[3].type, Type::Move);
    EXPECT_EQ(c[3].from, (Vec2{30.5f, -4}));
    EXPECT_EQ(c[4].type, Type::Up);
    EXPECT_EQ(c[5].type, Type::Tap);
    EXPECT_EQ(c[5].from, (Vec2{100, 5}));
    EXPECT_EQ(c[6].type, Type::Drag);
    EXPECT_EQ(c[6].from, (Vec2{0, 0}));
    EXPECT_EQ(c[6].to, (Vec2{100, 50}));
    EXPECT_EQ(c[6].seconds, 0.25);
    EXPECT_EQ(c[7].key, KeyCode::Escape);
    // The script says "a" in lower case, and the key is the same KeyCode::A.
    EXPECT_EQ(c[8].key, KeyCode::A);
    EXPECT_EQ(c[9].type, Type::Click);
    EXPECT_EQ(c[9].name, "StartGameButton");
    EXPECT_EQ(c[10].type, Type::PrefInt);
    EXPECT_EQ(c[10].name, "Stage");
    EXPECT_EQ(c[10].intValue, 4);
    EXPECT_EQ(c[11].type, Type::PrefString);
    // Inside quotes a # is ordinary text and does not start a comment, and \" stands for a plain
    // quote.
    EXPECT_EQ(c[11].text, "Ann # Lee \"A\"");
    // A quoted empty value still counts as an argument, so pref string gets its key and value.
    EXPECT_EQ(c[12].text, "");
    EXPECT_EQ(c[13].type, Type::PrefDelete);
    EXPECT_EQ(c[13].name, "LANG");
    EXPECT_EQ(c[14].type, Type::Screenshot);
    EXPECT_EQ(c[14].name, "out.png");
    EXPECT_EQ(c[15].type, Type::TypeText);
    EXPECT_EQ(c[15].text, "Zoë Ö");
    // The text is kept as UTF-8 and also as code points: ë and Ö take two bytes each, so 7 bytes
    // give 5 values.
    EXPECT_EQ(c[15].codePoints, (std::vector<unsigned>{'Z', 'o', 0xEB, ' ', 0xD6}));
    EXPECT_EQ(c[16].type, Type::Quit);
    // The last line must be parsed although no newline ends it.
    EXPECT_EQ(c[16].line, 19);
    EXPECT_EQ(script->Where(c[16]), "s.txt:19");
}

TEST(InputScriptTest, ErrorsNameTheFileAndLine) {
    struct Case {
        // A std::string and not a const char*, because one case holds a zero byte. The s suffix on
        // that literal keeps the "B" after it, which a plain C string would lose.
        std::string text;
        const char* error;
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {"frames 1\njump 3", "s.txt:2: unknown command \"jump\""},
        {"jump\x1b[2J\x07", "s.txt:1: unknown command \"jump\\x1b[2J\\x07\""},
        {"key A\0B"s, "s.txt:1: key: unknown key \"A\\x00B\""},
        {"\xff\xfe\x9b", "s.txt:1: unknown command \"\\xff\\xfe\\x9b\""},
        {"wait 86400.5", "s.txt:1: wait: the duration must be at most 86400 seconds (one simulated day), got 86400.5"},
        {"wait 1e9", "s.txt:1: wait: the duration must be at most 86400 seconds"},
        {"frames 5184001", "s.txt:1: frames: the count must be at most 5184000"},
        {"frames 9223372036854775807", "s.txt:1: frames: the count must be at most 5184000"},
        {"drag 0 0 1 1 1e9", "s.txt:1: drag: the duration must be at most 86400 seconds"},
        {"Wait 1", "s.txt:1: unknown command \"Wait\""},
        {"\n\n\n\n\n\ndrag 1 2 3", "s.txt:7: drag needs 5 numbers, got 3"},
        {"drag 1 2 3 4 5 6", "s.txt:1: drag needs 5 numbers, got 6"},
        {"drag 0 0 1 1 -1", "s.txt:1: drag: the duration must not be negative, got -1"},
        {"wait", "s.txt:1: wait needs 1 number, got 0"},
        {"wait -0.5", "s.txt:1: wait: the duration must not be negative, got -0.5"},
        {"wait 1s", "s.txt:1: wait: \"1s\" is not a number"},
        {"wait nan", "s.txt:1: wait: \"nan\" is not a number"},
        {"wait inf", "s.txt:1: wait: \"inf\" is not a number"},
        {"tap 1e39 0", "s.txt:1: tap: 1e39 is out of range"},
        {"frames 2.5", "s.txt:1: frames: \"2.5\" is not a whole number"},
        {"frames -1", "s.txt:1: frames: the count must not be negative, got -1"},
        {"frames 1 2", "s.txt:1: frames needs 1 number, got 2"},
        {"tap 10", "s.txt:1: tap needs 2 numbers, got 1"},
        {"tap 10 2O", "s.txt:1: tap: \"2O\" is not a number"},
        {"down 1 2\nup 3", "s.txt:2: up takes no arguments, got 1"},
        {"quit now", "s.txt:1: quit takes no arguments, got 1"},
        {"key", "s.txt:1: key needs 1 key name, got 0"},
        {"key Hyper", "s.txt:1: key: unknown key \"Hyper\""},
        {"key None", "s.txt:1: key: unknown key \"None\""},
        {"click", "s.txt:1: click needs 1 object name, got 0"},
        {"click A B", "s.txt:1: click needs 1 object name, got 2"},
        {"screenshot", "s.txt:1: screenshot needs 1 file name, got 0"},
        {"pref", "s.txt:1: pref needs int, string or delete, got nothing"},
        {"pref float K 1", "s.txt:1: pref needs int, string or delete, got \"float\""},
        {"pref int Stage", "s.txt:1: pref int needs a key and a value, got 1 arguments"},
        {"pref int Stage 1.5", "s.txt:1: pref int: \"1.5\" is not a whole number"},
        {"pref int Stage 99999999999", "s.txt:1: pref int: \"99999999999\" is not a whole number"},
        {"pref string name a b", "s.txt:1: pref string needs a key and a value, got 3 arguments"},
        {"pref delete", "s.txt:1: pref delete needs 1 key, got 0"},
        {"pref string name \"open", "s.txt:1: unterminated quote"},
        {"pref string name \"a\"b", "s.txt:1: a quoted argument must be followed by a blank"},
        {"move 1 2", "s.txt:1: move needs the pointer down; add a down first"},
        {"up", "s.txt:1: up needs the pointer down"},
        {"down 1 2\nframes 3\ntap 4 5", "s.txt:3: tap while the pointer is down (since line 1); add an up first"},
        {"down 1 2\ndown 1 2", "s.txt:2: down while the pointer is down (since line 1)"},
        {"down 1 2\nclick Button", "s.txt:2: click while the pointer is down"},
        {"type", "s.txt:1: type needs 1 text (quoted when it has blanks), got 0"},
        {"type Ada Lovelace", "s.txt:1: type needs 1 text (quoted when it has blanks), got 2"},
        {"type \"a\tb\"", "s.txt:1: type: the text holds a control character (byte 2)"},
        {"type ab\xff", "s.txt:1: type: the text is not valid UTF-8 (byte 3)"},
        {"type \xc3", "s.txt:1: type: the text is not valid UTF-8 (byte 1)"},
        {"type \xc0\xaf", "s.txt:1: type: the text is not valid UTF-8 (byte 1)"},      // overlong '/'
        {"type \xed\xa0\x80", "s.txt:1: type: the text is not valid UTF-8 (byte 1)"},  // a surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> errors;
        EXPECT_FALSE(InputScript::Parse(c.text, "s.txt", &errors));
        // Exactly one message: a bad line must not be reported twice or set off further errors.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << "error was: " << errors[0];
    }
}

TEST(InputScriptTest, ReportsEveryBadLineAndMissingFiles) {
    std::vector<std::string> errors;
    EXPECT_FALSE(InputScript::Parse("wait x\nframes 1\ntap 1\n", "s.txt", &errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("s.txt:1:", 0), 0u);
    EXPECT_EQ(errors[1].rfind("s.txt:3:", 0), 0u);

    // Emptied between calls so that the counts below are those of a single call.
    errors.clear();
    EXPECT_FALSE(InputScript::Load("/no/such/script.txt", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("/no/such/script.txt: cannot read the script", 0), 0u);

    testing::TempDir dir;
    auto script = InputScript::Load(dir.Write("ok.txt", "frames 2\n"), &errors);
    ASSERT_TRUE(script);
    // The whole path is kept as the file name, and it is what error messages begin with.
    EXPECT_EQ(script->fileName(), dir.File("ok.txt"));

    // The file name is outside text too; a folder or a FIFO is refused
    // without blocking.
    errors.clear();
    EXPECT_FALSE(InputScript::Parse("jump", "a\nb.txt", &errors));
    ASSERT_EQ(errors.size(), 1u);
    // The line break in the name is written as \x0a, so the message stays on one line.
    EXPECT_EQ(errors[0].rfind("a\\x0ab.txt:1: unknown command", 0), 0u) << errors[0];
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    // The braces hold copies of both paths that live until the loop ends, so the reference stays
    // valid.
    for (const std::string& path : {dir.path(), dir.File("fifo")}) {
        errors.clear();
        EXPECT_FALSE(InputScript::Load(path, &errors));
        ASSERT_EQ(errors.size(), 1u);
        // The text searched for stops at "is a", so one check fits both the folder and the FIFO.
        EXPECT_NE(errors[0].find(": cannot read the script: is a"), std::string::npos) << errors[0];
    }
    // The limits themselves are accepted.
    EXPECT_TRUE(InputScript::Parse("wait 86400\nframes 5184000\ndrag 0 0 1 1 86400\n", "s.txt", &errors));
}

}  // namespace
}  // namespace pd
