/*
 * Turns script text into a list of checked commands, or into messages and no commands when a line
 * is bad. Load reads the file and hands its text to Parse, which cuts it into lines; a line goes
 * through Tokenize, then ParseCommand, then a check of the pointer state, which carries over from
 * line to line. The helpers return a problem as text, an empty string meaning success, and Parse
 * puts the file name and line number in front. A bad line does not stop the pass, so one run can
 * report several lines, each with one message.
 */
#include "apps/paintduel/InputScript.h"

#include <cmath>

#include "apps/paintduel/RunLimits.h"
#include "apps/paintduel/StrictNumber.h"
#include "engine/io/RegularFile.h"
#include "engine/text/PrintableText.h"
#include "engine/time/Time.h"

namespace pd {

namespace {

using Type = ScriptCommand::Type;

// CommandName hands out views of `name`; they stay valid because the table is filled from string
// literals.
struct NamedType {
    std::string_view name;
    Type type;
};
// pref's three forms share one script name; CommandName picks "pref".
constexpr NamedType kCommands[] = {
    {"dt", Type::DeltaTime}, {"wait", Type::Wait},     {"frames", Type::Frames}, {"down", Type::Down},
    {"move", Type::Move},    {"up", Type::Up},         {"tap", Type::Tap},       {"drag", Type::Drag},
    {"key", Type::Key},      {"click", Type::Click},   {"pref", Type::PrefInt},  {"screenshot", Type::Screenshot},
    {"quit", Type::Quit},    {"type", Type::TypeText},
};

// '\r' counts as blank because Parse cuts at '\n' only: a line ending in "\r\n" would otherwise
// carry the '\r' into its last argument.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

/// Splits a line into arguments, dropping a comment. Returns the problem or empty.
std::string Tokenize(std::string_view line, std::vector<std::string>& out) {
    size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        // A '#' that touches an unquoted argument ends it in the loop below, and the next turn
        // stops here: `tap 1 2#x` gives tap, 1 and 2.
        if (line[i] == '#') break;
        std::string token;
        // A quote opens a quoted argument only as its first character; in `ab"c"` the quotes are
        // ordinary characters of the token.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                token += c;
            }
            if (!closed) return "unterminated quote";
            if (i < line.size() && !IsBlank(line[i]) && line[i] != '#')
                return "a quoted argument must be followed by a blank";
        } else {
            while (i < line.size() && !IsBlank(line[i]) && line[i] != '#') token += line[i++];
        }
        // A quoted "" arrives here as an empty token and counts as an argument, which is why
        // ParseCommand tests names and keys for emptiness after the argument count has passed.
        out.push_back(std::move(token));
    }
    return {};
}

/// The code points of `text`, or the problem: text that is not UTF-8 (a
/// stray, truncated, overlong or surrogate sequence, or beyond U+10FFFF), or
/// a control character, which a keyboard does not type into a field.
std::string DecodeTypedText(const std::string& text, std::vector<unsigned>& out) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    for (size_t i = 0; i < text.size();) {
        const unsigned lead = byte(i);
        // The lead byte tells how many continuation bytes follow.
        const int extra = lead < 0x80             ? 0
                          : (lead & 0xE0) == 0xC0 ? 1
                          : (lead & 0xF0) == 0xE0 ? 2
                          : (lead & 0xF8) == 0xF0 ? 3
                                                  : -1;
        // The sequence takes extra + 1 bytes. A two-byte lead that is the last byte leaves 1 <= 1
        // and is refused here, before the loop below could read past the end.
        if (extra < 0 || text.size() - i <= static_cast<size_t>(extra))
            return "type: the text is not valid UTF-8 (byte " + std::to_string(i + 1) + ")";
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 continuation
        // bytes. For C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
        unsigned cp = extra == 0 ? lead : lead & (0x3Fu >> extra);
        for (int k = 1; k <= extra; ++k) {
            if ((byte(i + static_cast<size_t>(k)) & 0xC0) != 0x80)
                return "type: the text is not valid UTF-8 (byte " + std::to_string(i + 1) + ")";
            cp = (cp << 6) | (byte(i + static_cast<size_t>(k)) & 0x3F);
        }
        // The smallest code point that needs each length, indexed by `extra`. C0 80 decodes to 0,
        // which is below 0x80, so it is refused as overlong.
        static constexpr unsigned kLeast[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return "type: the text is not valid UTF-8 (byte " + std::to_string(i + 1) + ")";
        if (cp < 0x20 || cp == 0x7F)
            return "type: the text holds a control character (byte " + std::to_string(i + 1) + ")";
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return {};
}

/// Bound on coordinates, far beyond any screen, so every value fits a float.
constexpr double kLargest = 1e9;

/// The problem of a duration beyond one simulated day, or empty.
std::string TooLong(const std::string& command, double seconds, const std::string& text) {
    // Exactly the maximum passes. The 86400 in the message is written out by hand and has to
    // follow RunLimits::kMaxSeconds if that changes.
    if (seconds <= RunLimits::kMaxSeconds) return {};
    return command + ": the duration must be at most 86400 seconds (one simulated day), got " + text;
}

/// Parses one command from its arguments (args[0] is the command); returns the problem or empty.
std::string ParseCommand(const std::vector<std::string>& args, ScriptCommand& c) {
    // `args` must not be empty; Parse skips lines without tokens before it calls this. When a
    // problem is returned, `c` may be partly filled, and Parse drops it.
    const std::string& name = args[0];
    const int given = static_cast<int>(args.size()) - 1;
    const NamedType* found = nullptr;
    // The match is exact, case included. A `pref` line matches as PrefInt at first; its case below
    // then sets the real form from the second word.
    for (const auto& n : kCommands)
        if (n.name == name) found = &n;
    if (!found) return "unknown command " + QuotedText(name);
    c.type = found->type;

    // Reads `count` numbers from args[first...] into `out`.
    auto numbers = [&](int count, int first, double* out) -> std::string {
        // The count must match exactly, so surplus arguments are a problem too: drag passes count
        // 5 and first 1, and `given` must be 5. The check also keeps the indexing below inside
        // `args`.
        if (given != first - 1 + count)
            return name + " needs " + std::to_string(count) + (count == 1 ? " number" : " numbers") + ", got " +
                   std::to_string(given);
        for (int k = 0; k < count; ++k) {
            const std::string& arg = args[static_cast<size_t>(first + k)];
            auto v = ParseStrictDouble(arg);
            if (!v) return name + ": " + QuotedText(arg) + " is not a number";
            // Tested while still a double, so the callers' casts to float cannot overflow.
            if (std::fabs(*v) > kLargest) return name + ": " + arg + " is out of range";
            out[k] = *v;
        }
        return {};
    };
    auto noArguments = [&]() -> std::string {
        if (given != 0) return name + " takes no arguments, got " + std::to_string(given);
        return {};
    };
    auto oneWord = [&](const char* what) -> std::string {
        if (given != 1) return name + " needs 1 " + what + ", got " + std::to_string(given);
        return {};
    };

    // Sized for drag, which reads the most numbers; a command with more would need a larger array.
    double v[5] = {};
    switch (c.type) {
        case Type::DeltaTime: {
            if (auto e = numbers(1, 1, v); !e.empty()) return e;
            // Checked as the float the frame loop uses, like --dt.
            const float dt = static_cast<float>(v[0]);
            if (!(dt >= RunLimits::kMinDeltaTime) || dt > Time::kMaxDeltaTime)
                return "dt: must be from 0.0001 to 1/3 second, got " + args[1];
            // The double is kept as typed, although the range was checked on its float value.
            c.seconds = v[0];
            return {};
        }
        case Type::Wait:
            if (auto e = numbers(1, 1, v); !e.empty()) return e;
            if (v[0] < 0) return "wait: the duration must not be negative, got " + args[1];
            if (auto e = TooLong("wait", v[0], args[1]); !e.empty()) return e;
            c.seconds = v[0];
            return {};
        case Type::Frames: {
            if (given != 1) return "frames needs 1 number, got " + std::to_string(given);
            auto n = ParseStrictInteger<long>(args[1]);
            if (!n) return "frames: " + QuotedText(args[1]) + " is not a whole number";
            if (*n < 0) return "frames: the count must not be negative, got " + args[1];
            if (*n > RunLimits::kMaxFrames)
                return "frames: the count must be at most " + std::to_string(RunLimits::kMaxFrames) +
                       " (one simulated day at 60 frames a second), got " + args[1];
            c.frames = *n;
            return {};
        }
        case Type::Down:
        case Type::Move:
        case Type::Tap:
            if (auto e = numbers(2, 1, v); !e.empty()) return e;
            c.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            return {};
        case Type::Drag:
            if (auto e = numbers(5, 1, v); !e.empty()) return e;
            if (v[4] < 0) return "drag: the duration must not be negative, got " + args[5];
            if (auto e = TooLong("drag", v[4], args[5]); !e.empty()) return e;
            c.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            c.to = {static_cast<float>(v[2]), static_cast<float>(v[3])};
            c.seconds = v[4];
            return {};
        case Type::Up:
        case Type::Quit:
            return noArguments();
        case Type::Key: {
            if (auto e = oneWord("key name"); !e.empty()) return e;
            // None is refused along with unknown names, because it is the value of `key` in a
            // command that has no key.
            auto k = ParseKeyCode(args[1]);
            if (!k || *k == KeyCode::None) return "key: unknown key " + QuotedText(args[1]);
            c.key = *k;
            return {};
        }
        case Type::Click:
            if (auto e = oneWord("object name"); !e.empty()) return e;
            if (args[1].empty()) return "click: the object name is empty";
            c.name = args[1];
            return {};
        case Type::TypeText:
            if (auto e = oneWord("text (quoted when it has blanks)"); !e.empty()) return e;
            // Both forms are kept: the text as written and its code points. `type ""` is accepted
            // and yields no code points.
            c.text = args[1];
            return DecodeTypedText(c.text, c.codePoints);
        case Type::Screenshot:
            if (auto e = oneWord("file name"); !e.empty()) return e;
            if (args[1].empty()) return "screenshot: the file name is empty";
            c.name = args[1];
            return {};
        case Type::PrefInt:
        case Type::PrefString:
        case Type::PrefDelete: {
            // A bare `pref` has no args[1] to read, so it becomes an empty kind and ends in the
            // last branch as "nothing".
            const std::string kind = given >= 1 ? args[1] : "";
            if (kind == "delete") {
                c.type = Type::PrefDelete;
                // `given` includes the form word, so the messages subtract it: `pref delete` alone
                // has given 1 and reports 0.
                if (given != 2) return "pref delete needs 1 key, got " + std::to_string(given - 1);
            } else if (kind == "int" || kind == "string") {
                c.type = kind == "int" ? Type::PrefInt : Type::PrefString;
                if (given != 3)
                    return "pref " + kind + " needs a key and a value, got " + std::to_string(given - 1) + " arguments";
            } else {
                return "pref needs int, string or delete, got " +
                       (given >= 1 ? QuotedText(kind) : std::string("nothing"));
            }
            // The counts checked above guarantee args[2] here, and args[3] for int and string.
            // Only the key must be non-empty; `pref string K ""` stores an empty value.
            if (args[2].empty()) return "pref: the key is empty";
            c.name = args[2];
            if (c.type == Type::PrefInt) {
                auto n = ParseStrictInteger<int>(args[3]);
                if (!n) return "pref int: " + QuotedText(args[3]) + " is not a whole number";
                c.intValue = *n;
            } else if (c.type == Type::PrefString) {
                c.text = args[3];
            }
            return {};
        }
    }
    // Every command type has a case that returns, so this line only satisfies the function's
    // return type.
    return {};
}

}  // namespace

// PrefString and PrefDelete have no row in kCommands; without the first test they would come out
// as "?".
std::string_view InputScript::CommandName(ScriptCommand::Type type) {
    if (type == Type::PrefString || type == Type::PrefDelete) return "pref";
    for (const auto& n : kCommands)
        if (n.type == type) return n.name;
    return "?";
}

std::string InputScript::Where(const ScriptCommand& command) const {
    return PrintableText(_fileName) + ":" + std::to_string(command.line);
}

// `errors` may be null: the messages are then dropped, and a bad script still gives nullopt.
std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& fileName,
                                              std::vector<std::string>* errors) {
    InputScript script;
    script._fileName = fileName;
    bool ok = true;
    auto fail = [&](int line, const std::string& problem) {
        ok = false;
        if (errors) errors->push_back(PrintableText(fileName) + ":" + std::to_string(line) + ": " + problem);
    };

    // The pointer state through the script, so that a move without a down
    // (or a down while held) is caught before the run.
    int heldSince = 0;  // line of the down that holds the pointer, 0 when up
    int lineNumber = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // Text ending in '\n' leaves one empty piece after it, which is not a line: "up\n" has
        // size 3, and the second turn starts at 3 and stops here. Empty text stops here on its
        // first turn.
        if (end == text.size() && line.empty()) break;

        std::vector<std::string> args;
        if (std::string e = Tokenize(line, args); !e.empty()) {
            fail(lineNumber, e);
            continue;
        }
        // Blank and comment lines yield no command, but lineNumber has already counted them, so
        // messages match the file.
        if (args.empty()) continue;
        ScriptCommand c;
        c.line = lineNumber;
        if (std::string e = ParseCommand(args, c); !e.empty()) {
            fail(lineNumber, e);
            // A malformed line does not reach the pointer check, so a bad `down` leaves the state
            // up and a later `up` is reported as well.
            continue;
        }
        const std::string_view name = CommandName(c.type);
        switch (c.type) {
            case Type::Down:
            case Type::Tap:
            case Type::Drag:
            case Type::Click:
                if (heldSince)
                    fail(lineNumber, std::string(name) + " while the pointer is down (since line " +
                                         std::to_string(heldSince) + "); add an up first");
                if (c.type == Type::Down) heldSince = lineNumber;
                break;
            case Type::Move:
            case Type::Up:
                if (!heldSince) fail(lineNumber, std::string(name) + " needs the pointer down; add a down first");
                if (c.type == Type::Up) heldSince = 0;
                break;
            default:
                break;
        }
        script._commands.push_back(std::move(c));
    }
    // A script that ends with the pointer still down is accepted. Commands that failed the pointer
    // check were stored, but they are discarded here with the rest.
    if (!ok) return std::nullopt;
    return script;
}

// A read failure is reported with the path and no line number, since no line was reached.
std::optional<InputScript> InputScript::Load(const std::string& path, std::vector<std::string>* errors) {
    std::string text, problem;
    if (!ReadRegularFile(path, text, &problem)) {
        if (errors) errors->push_back(PrintableText(path) + ": cannot read the script: " + problem);
        return std::nullopt;
    }
    return Parse(text, path, errors);
}

}  // namespace pd
