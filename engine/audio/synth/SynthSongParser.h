#pragma once
// Reads a synth song file (content/audio/*.json) into a SynthSong and checks
// every bound the renderer relies on. The format, field by field:
//
//   {
//     "tempo": 120,            beats per minute, 30 … 300
//     "beats": 96,             length in beats (default: the longest track)
//     "loop": true,            a seamless loop of exactly `beats` (default false)
//     "tail": 2,               seconds of releases and echoes past the end, 0 … 10
//     "sampleRate": 44100,     8000 … 96000          "channels": 2,   1 or 2
//     "seed": 7,               noise seed
//     "master": {
//       "lowPass": 9000,       Hz
//       "peak": 0.8,           the clip's peak, of full scale (0.05 … 0.98)
//       "delay":  {"beats": 0.75, "feedback": 0.3, "level": 0.4, "damping": 3500},
//       "reverb": {"size": 0.5, "damping": 0.5, "level": 0.3}
//     },
//     "instruments": {
//       "lead": {
//         "gain": 0.5, "pan": -0.2, "delaySend": 0.3, "reverbSend": 0.2,
//         "vibrato": {"rate": 5.5, "depth": 0.12, "delay": 0.25},
//         "layers": [{
//           "wave": "square",            sine, triangle, square, saw, noise
//           "pulseWidth": 0.5, "semitones": 12, "cents": 6, "gain": 1,
//           "pitchDrop": 12, "pitchDropTime": 0.03,
//           "envelope": {"attack": 0.01, "decay": 0.2, "sustain": 0.6, "release": 0.15},
//           "filter": {"type": "lowpass", "cutoff": 2500, "resonance": 0.1,
//                      "envelopeOctaves": 2, "envelope": {…}}
//         }]
//       }
//     },
//     "patterns": {
//       "hook":  {"notes": "E5:0.5 G5 C6:1 r:1"},                    see NoteText.h
//       "kick":  {"steps": "x...x...x...x...", "step": 0.25, "note": "A1"}
//     },
//     "tracks": [
//       {"instrument": "lead", "sequence": ["hook*2", "hook+5"], "gate": 0.9,
//        "volume": 1, "transpose": 0, "start": 0}
//     ]
//   }
//
// A sequence entry is NAME, NAME+N or NAME-N (transposed by N semitones),
// each optionally followed by *COUNT (played COUNT times in a row). `gate`
// is the part of each note's length it is held before its release.
// Unknown fields are errors, so a misspelt name never goes unnoticed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/SynthSong.h"
#include "engine/config/ConfigError.h"

namespace pd {

/// The song, or nothing with one entry in `errors` per problem (file =
/// `origin`, the field's path, the problem). Problems are not logged.
std::optional<SynthSong> ParseSynthSong(std::string_view text, const std::string& origin,
                                        std::vector<ConfigError>& errors);

}  // namespace pd
