#pragma once
// The text forms of notes in a synth song file.
//
// Note lists: tokens separated by blanks, each NOTE[:BEATS][@VELOCITY].
//   NOTE      a pitch like C4, F#3, Bb5 (C4 = MIDI 60; octaves −1 … 9),
//             several joined by + for a chord (C4+E4+G4), or r for a rest
//   BEATS     how long it lasts: 1, 0.5, .25 or a fraction like 1/3; when
//             left out the previous token's length is used (1 at first)
//   VELOCITY  0 … 1 (default 1)
//   "E5:0.5 G5 C6:1 r:1/2 C4+E4+G4:2@0.7"
//
// Step grids (drums, rhythm chords): one character per step,
//   x hit, X accent, o soft hit, . or - rest; | and blanks are ignored.
//   "x...x...|x.x.x..."

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/SynthSong.h"

namespace pd::synth {

/// Notes laid out from beat 0, and where the pattern ends.
struct NotePattern {
    std::vector<SynthNote> notes;
    double beats = 0;
};

/// MIDI number of "C4", "F#3", "Bb5", "C-1" …; nothing when it is not a
/// note name or lies outside 0 … 127.
std::optional<int> ParseNoteName(std::string_view text);

/// One pitch or a chord joined by +; false with `error` set otherwise.
bool ParseChord(std::string_view text, std::vector<float>& pitches, std::string* error);

/// A note list (above); false with `error` naming the token and the problem.
bool ParseNoteList(std::string_view text, NotePattern& out, std::string* error);

/// A step grid; each hit plays `pitches` for one step of `stepBeats`.
bool ParseStepGrid(std::string_view text, double stepBeats, const std::vector<float>& pitches, NotePattern& out,
                   std::string* error);

/// Beats like "0.5", ".25", "2", "1/3": positive and at most 64.
std::optional<double> ParseBeats(std::string_view text);

}  // namespace pd::synth
