// Reading synth song files: note names, note lists and step grids, a small
// song laid out in time, and every kind of bad file reported with the
// file, the field and the problem.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/synth/NoteText.h"
#include "engine/audio/synth/SynthSongParser.h"

namespace pd {
namespace {

using Json = nlohmann::ordered_json;

// The table holds both ends of the MIDI range, C-1 = 0 and G9 = 127, and the names one semitone
// beyond them, which are refused. A flat keeps the octave number as written: Cb4 is one below C4,
// so 59, the same as B3. Letters must be capitals and nothing may follow the octave.
TEST(SynthSongParserTest, NoteNames) {
    const struct {
        const char* text;
        int midi;  // -1: not a note
    } cases[] = {{"C4", 60},  {"A4", 69},  {"C#4", 61},  {"Db4", 61}, {"B3", 59}, {"Cb4", 59},
                 {"C-1", 0},  {"G9", 127}, {"G#9", -1},  {"H4", -1},  {"c4", -1}, {"C", -1},
                 {"C4x", -1}, {"", -1},    {"C100", -1}, {"Cb-1", -1}};
    // A refused name has no value, and value_or turns that into the -1 used in the table.
    for (const auto& k : cases) EXPECT_EQ(synth::ParseNoteName(k.text).value_or(-1), k.midi) << k.text;
}

// Both notations fill the same NotePattern: notes with a start and length in beats, and the total
// in beats, which includes rests.
TEST(SynthSongParserTest, NoteListsAndStepGridsAreLaidOutInBeats) {
    synth::NotePattern p;
    std::string error;
    // Traced in beats: E5 runs from 0 to 0.5, G5 from 0.5 to 1, the rest to 1.333 and the chord to
    // 3.333. The rest adds no note, so there are 1 + 1 + 3 = 5. The length and velocity written
    // after the chord hold for its three notes.
    ASSERT_TRUE(synth::ParseNoteList("E5:0.5 G5 r:1/3\n C4+E4+G4:2@0.7", p, &error)) << error;
    ASSERT_EQ(p.notes.size(), 5u);
    EXPECT_DOUBLE_EQ(p.notes[1].start, 0.5);
    EXPECT_DOUBLE_EQ(p.notes[1].length, 0.5) << "a note without a length takes the previous one";
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(p.notes[i].start, 1.0 + 1.0 / 3) << "the rest lasts a third; chord notes start together";
        EXPECT_DOUBLE_EQ(p.notes[i].length, 2);
        EXPECT_FLOAT_EQ(p.notes[i].velocity, 0.7f);
    }
    // Chord notes keep their written order, so index 4 is G4, which is 67.
    EXPECT_EQ(p.notes[4].pitch, 67);
    EXPECT_DOUBLE_EQ(p.beats, 1 + 1.0 / 3 + 2);

    // The pattern is used again on purpose: the size below is 6 and not 11, so parsing replaces
    // what was there. The grid has eight steps of 0.25 beats, X . o - x . . . and so lasts 2
    // beats. Hits fall on steps 0, 2 and 4, at beats 0, 0.5 and 1, and each adds one note per
    // pitch, so notes 0, 2 and 4 are the first of each chord.
    ASSERT_TRUE(synth::ParseStepGrid("X.o-|x ...", 0.25, {36, 43}, p, &error)) << error;
    ASSERT_EQ(p.notes.size(), 6u) << "three hits of a two-note chord";
    EXPECT_FLOAT_EQ(p.notes[0].velocity, 1.0f);
    EXPECT_FLOAT_EQ(p.notes[2].velocity, 0.45f);
    EXPECT_DOUBLE_EQ(p.notes[4].start, 1.0) << "| and blanks take no step";
    EXPECT_DOUBLE_EQ(p.beats, 2.0);
}

// Lengths and velocities are plain decimal numbers: what strtod alone would
// also take (blanks, '+', hex, "inf") is refused.
TEST(SynthSongParserTest, NoteLengthsArePlainDecimalNumbers) {
    // The accepted rows show that a digit may be missing on one side of the point, that an
    // exponent may have a sign, and that a fraction works. The refused rows include numbers that
    // start well but leave text over, such as "1.5." and "1e".
    const struct {
        const char* length;
        double beats;  // 0: refused
    } cases[] = {{"0.5", 0.5}, {".5", 0.5}, {"2.", 2},  {"1e-1", 0.1}, {"2E+0", 2}, {"1/4", 0.25},
                 {"+1", 0},    {"0x10", 0}, {"inf", 0}, {"nan", 0},    {"1e", 0},   {".", 0},
                 {"1.5.", 0},  {"e3", 0},   {"1e+", 0}, {"--1", 0}};
    for (const auto& c : cases) {
        synth::NotePattern p;
        std::string error;
        const bool ok = synth::ParseNoteList(std::string("C4:") + c.length, p, &error);
        // A length of 0 is itself invalid, so the table can use 0 to mean refused.
        EXPECT_EQ(ok, c.beats > 0) << c.length << ": " << error;
        if (ok) {
            // at() throws if the parser accepted the text but made no note, where [] would read
            // past the end.
            EXPECT_DOUBLE_EQ(p.notes.at(0).length, c.beats) << c.length;
        }
    }
}

/// A small valid song; the cases below break one thing each.
Json SmallSong() {
    // Pattern a lasts 2 beats, as E4 takes the length of C4. In the sequence, "a+12*2" means a
    // raised by 12 semitones and played twice. Each call parses a new copy, so a change made by
    // one case cannot reach the next.
    return Json::parse(R"({
      "tempo": 120,
      "instruments": {"beep": {"layers": [{"wave": "sine", "envelope": {"release": 0.05}}]}},
      "patterns": {"a": {"notes": "C4:1 E4"}, "k": {"steps": "x.x.", "note": "C2"}},
      "tracks": [{"instrument": "beep", "sequence": ["a", "a+12*2"], "gate": 0.5, "start": 1},
                 {"instrument": "beep", "sequence": ["k"]}]
    })");
}

// Track 0 starts at beat 1 and plays a three times, 2 beats each, so it ends at 1 + 6 = 7. The
// gate shortens the notes to half a beat but does not move them: they still start one beat apart.
TEST(SynthSongParserTest, ASmallSongIsLaidOutTrackByTrack) {
    std::vector<ConfigError> errors;
    auto song = ParseSynthSong(SmallSong().dump(), "song.json", errors);
    ASSERT_TRUE(song) << (errors.empty() ? "" : errors[0].ToString());
    EXPECT_DOUBLE_EQ(song->beats, 7) << "the longest track: starts at 1, then 2 + 2 × 2 beats";
    ASSERT_EQ(song->tracks.size(), 2u);
    const auto& notes = song->tracks[0].notes;
    ASSERT_EQ(notes.size(), 6u);
    const double starts[] = {1, 2, 3, 4, 5, 6};
    // C4 and E4 are 60 and 64. The two raised passes add 12, giving 72 and 76 twice.
    const float pitches[] = {60, 64, 72, 76, 72, 76};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(notes[i].start, starts[i]) << i;
        EXPECT_EQ(notes[i].pitch, pitches[i]) << i;
        EXPECT_DOUBLE_EQ(notes[i].length, 0.5) << "gate 0.5 of a one-beat note";
    }
    EXPECT_EQ(song->tracks[1].notes.size(), 2u);
    EXPECT_EQ(song->instruments[0].layers[0].wave, SynthWave::Sine);
    EXPECT_FLOAT_EQ(song->instruments[0].layers[0].envelope.release, 0.05f);
}

// Each case makes one change to the valid song and names the start of the message it must cause.
// The messages give a path into the file, with indexes for list entries, so a change to the path
// format breaks most rows here.
TEST(SynthSongParserTest, BadFilesNameTheFieldAndTheProblem) {
    using Edit = std::function<void(Json&)>;
    const struct {
        const char* name;
        Edit edit;
        const char* expected;  // the start of one of the errors
    } cases[] = {
        {"unknown field", [](Json& j) { j["tempi"] = 120; },
         "song.json: tempi: unknown field (known here: tempo, beats, loop, tail"},
        {"tempo out of range", [](Json& j) { j["tempo"] = 500; }, "song.json: tempo: must be from 30 to 300, got 500"},
        {"tempo as text", [](Json& j) { j["tempo"] = "fast"; }, "song.json: tempo: expected a number, got a string"},
        {"fractional channels", [](Json& j) { j["channels"] = 1.5; },
         "song.json: channels: expected a whole number, got 1.5"},
        {"no instruments", [](Json& j) { j.erase("instruments"); }, "song.json: instruments: missing"},
        {"unknown wave", [](Json& j) { j["instruments"]["beep"]["layers"][0]["wave"] = "sin"; },
         "song.json: instruments.beep.layers[0].wave: unknown value \"sin\" (one of sine, triangle, square, saw, "
         "noise)"},
        {"no layers", [](Json& j) { j["instruments"]["beep"]["layers"] = Json::array(); },
         "song.json: instruments.beep.layers: needs 1 to 8 layers, has 0"},
        {"zero release", [](Json& j) { j["instruments"]["beep"]["layers"][0]["envelope"]["release"] = 0; },
         "song.json: instruments.beep.layers[0].envelope.release: must be from 0.001 to 10, got 0"},
        {"misspelt envelope field", [](Json& j) { j["instruments"]["beep"]["layers"][0]["envelope"]["atack"] = 0.1; },
         "song.json: instruments.beep.layers[0].envelope.atack: unknown field (known here: attack, decay, sustain, "
         "release)"},
        {"ringing filter",
         [](Json& j) {
             // The library reads this brace list as an object, because its one element is a pair
             // that begins with a string. The result is {"resonance": 1}.
             j["instruments"]["beep"]["layers"][0]["filter"] = {{"resonance", 1}};
         },
         "song.json: instruments.beep.layers[0].filter.resonance: must be from 0 to 0.95, got 1"},
        {"unknown note", [](Json& j) { j["patterns"]["a"]["notes"] = "C4:1 H4"; },
         "song.json: patterns.a.notes: token 2 \"H4\": unknown note \"H4\""},
        {"zero length", [](Json& j) { j["patterns"]["a"]["notes"] = "C4:0"; },
         "song.json: patterns.a.notes: token 1 \"C4:0\": length must be a number of beats above 0"},
        {"loud velocity", [](Json& j) { j["patterns"]["a"]["notes"] = "C4@2"; },
         "song.json: patterns.a.notes: token 1 \"C4@2\": velocity must be a number from 0 to 1"},
        {"empty note list", [](Json& j) { j["patterns"]["a"]["notes"] = "  "; },
         "song.json: patterns.a.notes: no notes"},
        {"notes and steps", [](Json& j) { j["patterns"]["a"]["steps"] = "x"; },
         "song.json: patterns.a: has both \"notes\" and \"steps\""},
        {"neither notes nor steps", [](Json& j) { j["patterns"]["a"] = Json::object(); },
         "song.json: patterns.a: needs \"notes\" (a note list) or \"steps\" (a step grid)"},
        {"bad step", [](Json& j) { j["patterns"]["k"]["steps"] = "xy"; },
         "song.json: patterns.k.steps: character 2 \"y\": steps are x (hit), X (accent), o (soft)"},
        {"bad chord in a grid", [](Json& j) { j["patterns"]["k"]["note"] = "C2+Q"; },
         "song.json: patterns.k.note: unknown note \"Q\""},
        {"unknown instrument", [](Json& j) { j["tracks"][0]["instrument"] = "bleep"; },
         "song.json: tracks[0].instrument: no instrument named \"bleep\""},
        {"unknown pattern", [](Json& j) { j["tracks"][0]["sequence"][0] = "b"; },
         "song.json: tracks[0].sequence[0]: no pattern named \"b\""},
        {"zero repeats", [](Json& j) { j["tracks"][0]["sequence"][0] = "a*0"; },
         "song.json: tracks[0].sequence[0]: \"a*0\": the repeat count after * must be a whole number from 1 to 256"},
        {"bad transposition", [](Json& j) { j["tracks"][0]["sequence"][0] = "a+x"; },
         "song.json: tracks[0].sequence[0]: \"a+x\": the transposition after + or - must be a whole number"},
        {"notes below MIDI 0",
         [](Json& j) {
             // The two transpositions add up. Either one alone takes C4 from 60 to 12, which is
             // valid, but together they give 60 - 96 = -36.
             j["tracks"][0]["transpose"] = -48;
             j["tracks"][0]["sequence"][0] = "a-48";
         },
         "song.json: tracks[0].sequence[0]: \"a-48\" puts notes outside the MIDI range 0 … 127"},
        {"empty sequence", [](Json& j) { j["tracks"][0]["sequence"] = Json::array(); },
         "song.json: tracks[0].sequence: is empty"},
        {"no tracks", [](Json& j) { j["tracks"] = Json::array(); },
         "song.json: tracks: is empty (a clip without tracks is silent)"},
        {"track past the end", [](Json& j) { j["beats"] = 4; },
         "song.json: tracks[0]: runs 7 beats, but the clip has 4 (\"beats\")"},
        {"far too long",
         [](Json& j) {
             // At 30 beats per minute a beat lasts 2 s, so 4096 beats make 8192 s. As a loop the
             // clip gets no tail on top, which keeps the number in the message exact.
             j["tempo"] = 30;
             j["beats"] = 4096;
             j["loop"] = true;
         },
         "song.json: beats: the clip would last 8192 s; at most 300 s are rendered"},
        {"not an object", [](Json& j) { j = Json::array(); }, "song.json: expected an object, got a list"},
    };
    for (const auto& k : cases) {
        // Every case starts from a fresh valid song, so an error can only come from its own edit.
        Json j = SmallSong();
        k.edit(j);
        std::vector<ConfigError> errors;
        EXPECT_FALSE(ParseSynthSong(j.dump(), "song.json", errors)) << k.name;
        bool found = false;
        std::string all;
        for (const ConfigError& e : errors) {
            // One edit may cause several errors, so it is enough that one of them begins with the
            // expected text. rfind with position 0 only matches at the start of the string.
            found = found || e.ToString().rfind(k.expected, 0) == 0;
            all += "\n  " + e.ToString();
        }
        EXPECT_TRUE(found) << k.name << ": expected \"" << k.expected << "\", got:" << all;
    }

    // Text that is not JSON stops before any field is looked at, so there is exactly one error.
    // The column is left out of the check because only the line is pinned.
    std::vector<ConfigError> errors;
    EXPECT_FALSE(ParseSynthSong("{\"tempo\": ", "song.json", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString().rfind("song.json: malformed JSON at line 1, column", 0), 0u) << errors[0].ToString();
}

}  // namespace
}  // namespace pd
