/*
 * Turns note names, chords, beat lengths, note lists and step grids into numbers and timed notes.
 * ParseNoteList splits at blanks and strips velocity, then length, from each token before
 * ParseChord and ParseNoteName read the rest; ParseStepGrid lays the caller's pitches on the hits
 * it finds. Both use `out.beats` as the running position, so it is the start of the next note and
 * finally the pattern's length. After a failure `out` can still hold the notes read before it.
 */
#include "engine/audio/synth/NoteText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace pd::synth {

namespace {

// A plain decimal number: [-]digits[.digits][(e|E)[+|-]digits], digits on
// at least one side of the point (".5" and "1." included). Checked here and
// converted by strtod, which alone would also take blanks, a '+', hex and
// "infinity" (the web build's standard library has no from_chars for
// floating point).
bool IsDecimalNumber(std::string_view s) {
    size_t i = 0;
    // Moves the shared `i` past a run of digits and returns how many there were, so a caller can
    // tell an empty run from a real one.
    auto digits = [&] {
        const size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - start;
    };
    if (i < s.size() && s[i] == '-') ++i;
    size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Refuses "-", "." and "e5", which have no digit before the exponent.
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    // Leftover characters, such as the x in "1x", make the whole text invalid.
    return i == s.size();
}

std::optional<double> ParseNumber(std::string_view s) {
    if (!IsDecimalNumber(s)) return std::nullopt;
    // strtod needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string text(s);
    const double v = std::strtod(text.c_str(), nullptr);
    // "1e999" is well formed but overflows to infinity, so it is refused here.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

std::optional<int> ParseNoteName(std::string_view s) {
    static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.size() < 2) return std::nullopt;
    const char letter = s[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kOffsets[letter - 'A'];
    size_t at = 1;
    if (s[at] == '#') {
        ++semitone;
        ++at;
    } else if (s[at] == 'b') {
        --semitone;
        ++at;
    }
    std::string_view octave = s.substr(at);
    int value = 0;
    // Two characters are enough for "-1". "10" gets through as well and is refused by the range
    // check, since C10 would be 132.
    if (octave.empty() || octave.size() > 2) return std::nullopt;
    auto [p, ec] = std::from_chars(octave.data(), octave.data() + octave.size(), value);
    // from_chars stops at the first character it cannot use, so `p` must have reached the end:
    // "4x" fails.
    if (ec != std::errc() || p != octave.data() + octave.size()) return std::nullopt;
    // Octave -1 starts at 0, so C4 is (4 + 1) * 12 + 0 = 60. The accidental may cross the octave:
    // Cb4 is 59 and B#4 is 72. G9 is the top at 127.
    const int midi = (value + 1) * 12 + semitone;
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

std::optional<double> ParseBeats(std::string_view s) {
    std::optional<double> v;
    if (size_t slash = s.find('/'); slash != std::string_view::npos) {
        auto a = ParseNumber(s.substr(0, slash)), b = ParseNumber(s.substr(slash + 1));
        // Requiring a divisor above 0 rules out division by zero. If either side fails, `v` stays
        // empty and is refused below.
        if (a && b && *b > 0) v = *a / *b;
    } else {
        v = ParseNumber(s);
    }
    if (!v || *v <= 0 || *v > 64) return std::nullopt;
    return v;
}

// Splits at each + and needs a valid name in every piece, so an empty text or a trailing + ("C4+")
// fails. On failure `pitches` keeps the names read before the bad one.
bool ParseChord(std::string_view s, std::vector<float>& pitches, std::string* error) {
    pitches.clear();
    size_t start = 0;
    while (true) {
        const size_t plus = s.find('+', start);
        const std::string_view name = s.substr(start, plus == std::string_view::npos ? s.npos : plus - start);
        auto midi = ParseNoteName(name);
        if (!midi) {
            if (error)
                *error = "unknown note " + Quoted(name) +
                         " (a letter C D E F G A B, maybe # or b, and an octave -1 … 9: F#4)";
            return false;
        }
        pitches.push_back(static_cast<float>(*midi));
        if (plus == std::string_view::npos) return true;
        start = plus + 1;
    }
}

bool ParseNoteList(std::string_view text, NotePattern& out, std::string* error) {
    out = {};
    // Lives outside the loop so that a token without a length takes the previous one: in "E5:0.5
    // G5", G5 starts at 0.5 and also lasts 0.5.
    double length = 1;
    int index = 0;
    std::vector<float> pitches;
    size_t at = 0;
    while (true) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n')) ++at;
        if (at >= text.size()) break;
        size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n') ++end;
        const std::string_view token = text.substr(at, end - at);
        at = end;
        ++index;
        auto fail = [&](const std::string& problem) {
            if (error) *error = "token " + std::to_string(index) + " " + Quoted(token) + ": " + problem;
            return false;
        };
        std::string_view body = token;
        float velocity = 1;
        if (size_t v = body.find('@'); v != std::string_view::npos) {
            auto vel = ParseNumber(body.substr(v + 1));
            if (!vel || *vel < 0 || *vel > 1) return fail("velocity must be a number from 0 to 1");
            velocity = static_cast<float>(*vel);
            body = body.substr(0, v);
        }
        if (size_t c = body.find(':'); c != std::string_view::npos) {
            auto beats = ParseBeats(body.substr(c + 1));
            if (!beats) return fail("length must be a number of beats above 0 and at most 64 (0.5, 1/3)");
            // Set for rests too, so a C4 after "r:1/2" lasts half a beat.
            length = *beats;
            body = body.substr(0, c);
        }
        if (body != "r") {
            std::string problem;
            if (!ParseChord(body, pitches, &problem)) return fail(problem);
            // Every pitch of a chord gets the same start; the position moves on once per token,
            // rests included.
            for (float p : pitches) out.notes.push_back({out.beats, length, p, velocity});
        }
        out.beats += length;
    }
    // Only blank text counts as empty: a lone "r" succeeds with a length and no notes.
    if (index == 0) {
        if (error) *error = "no notes";
        return false;
    }
    return true;
}

bool ParseStepGrid(std::string_view text, double stepBeats, const std::vector<float>& pitches, NotePattern& out,
                   std::string* error) {
    out = {};
    int steps = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        float velocity = 0;
        switch (c) {
            case ' ':
            case '|':
                // Skips the advance below, so separators take no time, whereas a rest breaks out
                // with velocity 0 and does. With steps of 0.25, "x.|X" hits at 0 and 0.5 and ends
                // at 0.75.
                continue;
            case '.':
            case '-':
                break;
            case 'x':
                velocity = 0.8f;
                break;
            case 'X':
                velocity = 1.0f;
                break;
            case 'o':
                velocity = 0.45f;
                break;
            default:
                // The position counts from 1 and includes blanks and bars, so it points into the
                // text as written.
                if (error)
                    *error = "character " + std::to_string(i + 1) + " " + Quoted(std::string_view(&text[i], 1)) +
                             ": steps are x (hit), X (accent), o (soft), . or - (rest); | and blanks are ignored";
                return false;
        }
        if (velocity > 0)
            for (float p : pitches) out.notes.push_back({out.beats, stepBeats, p, velocity});
        out.beats += stepBeats;
        ++steps;
    }
    if (steps == 0) {
        if (error) *error = "no steps";
        return false;
    }
    return true;
}

}  // namespace pd::synth
