/*
 * Makes a damaged variant of a parser input by applying a few randomly chosen edits, each working
 * in place on the result of the one before. Positions, lengths and table entries are drawn from
 * the object's single generator, so the number and order of draws decide every later mutant: a
 * draw added or moved changes what a given seed produces. The edits that look for a number or a
 * word insert at a random place when their search finds none. Each edit accepts empty input.
 */
#include "tests/fuzz/InputMutator.h"

#include <algorithm>

namespace pd::testing {

namespace {

// Signs and exponent letters count wherever they stand, so a run may take in a neighbour: in
// "size12" it is "e12".
bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'; }
bool IsWordChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
}

// Numbers at and beyond the edges of int, int64, uint64, float and double,
// and number-like words a strict parser must refuse.
constexpr const char* kHugeNumbers[] = {
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "4294967296",
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775809",
    "18446744073709551615",
    "18446744073709551616",
    "123456789012345678901234567890",
    "3.4028235e38",
    "3.5e38",
    "1e39",
    "-1e39",
    "1e308",
    "1.8e308",
    "1e999",
    "-1e999",
    "1e-46",
    "5e-324",
    "1e-400",
    "-0",
    "0.1e99999999999",
    "1e",
    "-",
    ".5",
    "nan",
    "inf",
    "-inf",
    "0x7fffffff",
};

// Edge-case words: empty and special JSON values, escapes a decoder must
// check, and words of the command-line and script vocabularies.
constexpr const char* kWords[] = {
    "",
    "null",
    "true",
    "false",
    "\"\"",
    "[]",
    "{}",
    "\"\\u0000\"",
    "\"\\ud800\"",
    "\"\\udfff\"",
    "\"\\uD83C\\uDFA8\"",
    "\"\\x\"",
    "\\",
    "\"",
    "--headless",
    "--frames",
    "--dt",
    "--screen",
    "--help",
    "=",
    "down",
    "up",
    "move",
    "drag",
    "quit",
    "pref",
    "int",
    "string",
    "Escape",
    "#",
    "objects",
    "position",
    "version",
    "values",
    "type",
};

constexpr const char kPunctuation[] = "{}[],:\"\\";

}  // namespace

std::string InputMutator::Mutate(std::string input, std::string_view other) {
    const size_t count = 1 + Below(3);
    for (size_t i = 0; i < count; ++i) {
        switch (Below(10)) {
            case 0:
                FlipBit(input);
                break;
            case 1:
                Truncate(input);
                break;
            case 2:
                InsertPunctuation(input);
                break;
            case 3:
                HugeNumber(input);
                break;
            case 4:
                DeepNesting(input);
                break;
            case 5:
                InsertBytes(input);
                break;
            case 6:
                EraseRange(input);
                break;
            case 7:
                RepeatRange(input);
                break;
            case 8:
                Splice(input, other);
                break;
            default:
                ReplaceWord(input);
                break;
        }
    }
    return input;
}

void InputMutator::FlipBit(std::string& s) {
    // Below(0) gives 0, which would aim the flip at the string's terminator, so empty input gets
    // bytes inserted instead.
    if (s.empty()) {
        InsertBytes(s);
        return;
    }
    const size_t flips = 1 + Below(4);
    // From C++17 on the right side of ^= is evaluated first, so the bit is drawn before the
    // position. Two flips may hit the same bit and cancel out.
    for (size_t i = 0; i < flips; ++i) s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
}

void InputMutator::Truncate(std::string& s) { s.resize(Below(s.size() + 1)); }

void InputMutator::InsertPunctuation(std::string& s) {
    std::string run;
    // sizeof counts the closing NUL, so the draw stops one short of it.
    for (size_t n = 1 + Below(4); n > 0; --n) run += kPunctuation[Below(sizeof kPunctuation - 1)];
    s.insert(Below(s.size() + 1), run);
}

void InputMutator::HugeNumber(std::string& s) {
    const std::string number = Pick(kHugeNumbers);
    // Replace the next number at or after a random place; insert where there is none.
    size_t start = Below(s.size() + 1);
    while (start < s.size() && !(s[start] >= '0' && s[start] <= '9')) ++start;
    // The search does not wrap round: digits that lie only before the random start also end here.
    if (start == s.size()) {
        s.insert(Below(s.size() + 1), number);
        return;
    }
    while (start > 0 && IsNumberChar(s[start - 1])) --start;
    // A start on the 2 of 12.5 has walked back to the 1, so the whole of 12.5 is replaced, not its
    // tail.
    size_t end = start;
    while (end < s.size() && IsNumberChar(s[end])) ++end;
    s.replace(start, end - start, number);
}

void InputMutator::DeepNesting(std::string& s) {
    // Mostly moderate depths; now and then one deep enough to overflow any
    // recursive walk of the value.
    constexpr size_t kDepths[] = {2, 16, 200, 3000};
    const size_t depth = Below(8) == 0 ? kDeepest : kDepths[Below(4)];
    const bool object = Below(2) == 0;
    std::string open, close;
    open.reserve(depth * 5);
    for (size_t i = 0; i < depth; ++i) open += object ? "{\"k\":" : "[";
    close.assign(depth, object ? '}' : ']');

    // Wrap the value after a random ':' (so the rest of the text stays
    // well-formed), or insert a complete nested value anywhere.
    const size_t colon = s.find(':', Below(s.size() + 1));
    if (colon != std::string::npos && Below(4) != 0) {
        // find_first_of gives npos when no end mark follows; min turns that into the end of the
        // text.
        const size_t valueEnd = std::min(s.find_first_of(",}]\n", colon + 1), s.size());
        // The closers go in first, since inserting the openers would shift valueEnd. With two
        // array levels {"a":5} becomes {"a":[[5]]}.
        s.insert(valueEnd, close);
        s.insert(colon + 1, open);
    } else {
        // The innermost object needs a value after its colon; an empty array is complete as it is.
        s.insert(Below(s.size() + 1), open + (object ? "0" : "") + close);
    }
}

void InputMutator::InsertBytes(std::string& s) {
    static constexpr char kSpecial[] = {'\0', '\n',   '\r',   '\t',   ' ',    '#',    '=',    '"',
                                        '\\', '\x7f', '\x80', '\xc3', '\xed', '\xa0', '\xff', '\x1b'};
    std::string bytes;
    for (size_t n = 1 + Below(8); n > 0; --n)
        bytes += Below(2) == 0 ? kSpecial[Below(sizeof kSpecial)] : static_cast<char>(Below(256));
    s.insert(Below(s.size() + 1), bytes);
}

void InputMutator::EraseRange(std::string& s) {
    if (s.empty()) return;
    const size_t start = Below(s.size());
    // At least one byte goes, and the range ends within the text, at most 64 bytes on.
    s.erase(start, 1 + Below(std::min<size_t>(s.size() - start, 64)));
}

void InputMutator::RepeatRange(std::string& s) {
    // With at most 32768 bytes here and at most 64 copies of 256 bytes added, the result stays
    // well under kMaxSize.
    if (s.empty() || s.size() > kMaxSize / 8) return;
    const size_t start = Below(s.size());
    const std::string piece = s.substr(start, 1 + Below(std::min<size_t>(s.size() - start, 256)));
    std::string repeated;
    for (size_t n = 1 + (Below(4) == 0 ? Below(64) : Below(3)); n > 0; --n) repeated += piece;
    s.insert(Below(s.size() + 1), repeated);
}

void InputMutator::Splice(std::string& s, std::string_view other) {
    const size_t keep = Below(s.size() + 1);
    const size_t from = Below(other.size() + 1);
    s.resize(keep);
    s.append(other.substr(from));
}

void InputMutator::ReplaceWord(std::string& s) {
    const std::string word = Pick(kWords);
    size_t start = Below(s.size() + 1);
    while (start < s.size() && !IsWordChar(s[start])) ++start;
    if (start == s.size()) {
        s.insert(Below(s.size() + 1), word);
        return;
    }
    while (start > 0 && IsWordChar(s[start - 1])) --start;
    size_t end = start;
    while (end < s.size() && IsWordChar(s[end])) ++end;
    // Quotes are not word characters, so they stay: "type" turns into "null" inside the same
    // quotes when null is picked.
    s.replace(start, end - start, word);
}

}  // namespace pd::testing
