/*
 * Turns the JSON text of a song into a checked SynthSong or a list of problems. Each JSON object
 * is wrapped in a Fields reader, and the Read functions nest the way the document does. They share
 * one error vector, which also steers control: instruments and patterns come first, tracks are
 * read only if nothing has failed by then, and the length checks run only if the tracks passed
 * too. A rejected value leaves the default in place, so reading goes on and one pass can report
 * several problems.
 */
#include "engine/audio/synth/SynthSongParser.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/synth/NoteText.h"
#include "engine/config/FieldCodec.h"
#include "engine/config/JsonText.h"

namespace pd {

namespace {

// Longest clip a file may ask for: beyond this a typo (a tempo of 3, a
// huge beat count) would cost minutes of rendering and gigabytes.
constexpr double kMaxSeconds = 300;

/// Reads the fields of one JSON object, each with its bounds, and reports
/// the fields it was not asked for as unknown.
class Fields {
public:
    // Keeps references to the JSON value, the file name and the error list, so all three must
    // outlive the reader. A value that is not an object is reported once here; after that Get()
    // returns nullptr and callers carry on with their defaults.
    Fields(const Json& j, std::string path, const std::string& file, std::vector<ConfigError>& errors)
        : _j(j), _path(std::move(path)), _file(file), _errors(errors) {
        if (!j.is_object()) Error("", "expected an object, got " + JsonTypeName(j));
    }
    // Reports unknown keys at the end of the reader's scope, because only then is the list of
    // asked fields complete. A function must therefore ask for its fields before any early return,
    // or a valid key would be reported as unknown.
    ~Fields() {
        if (!_j.is_object()) return;
        for (auto it = _j.begin(); it != _j.end(); ++it)
            if (!IsAsked(it.key())) {
                std::string known;
                for (std::string_view n : _names) known += (known.empty() ? "" : ", ") + std::string(n);
                Error(it.key(), "unknown field (known here: " + known + ")");
            }
    }

    std::string PathOf(const std::string& key) const { return _path.empty() ? key : _path + "." + key; }
    // An empty key files the problem under the object itself instead of one of its fields.
    void Error(const std::string& key, std::string problem) const {
        _errors.push_back({_file, key.empty() ? _path : PathOf(key), std::move(problem)});
    }
    /// The value under `key`, or nullptr when absent (the field is known either way).
    const Json* Get(const char* key) {
        // The name is noted even when the value is absent, so it appears in the "known here" list.
        // Asking twice is fine: "beats" is looked up once for its presence and once for its value.
        // Only a view of the key is stored, so pass string literals.
        if (!IsAsked(key)) _names.push_back(key);
        if (!_j.is_object()) return nullptr;
        auto it = _j.find(key);
        return it == _j.end() ? nullptr : &*it;
    }

    // Changes `v` only when every check passes. Going through double lets an integer field accept
    // 48000.0 as well as 48000, while 1.5 is refused.
    template <class T>
    void Number(const char* key, T& v, double min, double max) {
        const Json* j = Get(key);
        if (!j) return;
        if (!j->is_number()) return Error(key, "expected a number, got " + JsonTypeName(*j));
        const double d = j->get<double>();
        if constexpr (std::is_integral_v<T>) {
            if (d != std::floor(d)) return Error(key, "expected a whole number, got " + Text(d));
        }
        // Written as a negated "inside" test so that NaN fails too. It must come before the cast,
        // since converting a double that does not fit the target type is undefined.
        if (!(d >= min && d <= max))
            return Error(key, "must be from " + Text(min) + " to " + Text(max) + ", got " + Text(d));
        v = static_cast<T>(d);
    }
    void Bool(const char* key, bool& v) {
        const Json* j = Get(key);
        if (!j) return;
        if (!j->is_boolean()) return Error(key, "expected true or false, got " + JsonTypeName(*j));
        v = j->get<bool>();
    }
    /// A string field; false (and an error when `required`) when absent or not a string.
    bool String(const char* key, std::string& v, bool required) {
        const Json* j = Get(key);
        if (!j) {
            if (required) Error(key, "missing");
            return false;
        }
        if (!j->is_string()) {
            Error(key, "expected a string, got " + JsonTypeName(*j));
            return false;
        }
        v = j->get<std::string>();
        return true;
    }

    /// The shortest text that reads back as `d` ("500", "0.95", "1e+20").
    /// Made with snprintf: the web build's standard library has no
    /// to_chars for floating point.
    static std::string Text(double d) {
        char buf[40];
        if (!std::isfinite(d)) return "?";
        // Whole numbers are handled first because the loop below would stop at "5e+02" for 500,
        // which reads back correctly but is poor to read in a message.
        if (d == std::floor(d) && std::fabs(d) < 1e15) {
            std::snprintf(buf, sizeof buf, "%.0f", d);
            return buf;
        }
        // Tries ever more digits until the text reads back as the same double: 0.95 fails with one
        // digit and succeeds with two as "0.95". Seventeen digits are enough for any double, so
        // the loop cannot end without a match.
        for (int precision = 1; precision <= 17; ++precision) {
            std::snprintf(buf, sizeof buf, "%.*g", precision, d);
            if (std::strtod(buf, nullptr) == d) break;
        }
        return buf;
    }

private:
    bool IsAsked(std::string_view key) const {
        for (std::string_view n : _names)
            if (key == n) return true;
        return false;
    }

    const Json& _j;
    std::string _path;
    const std::string& _file;
    std::vector<ConfigError>& _errors;
    std::vector<std::string_view> _names;  // the fields asked for, in order
};

// Fields left out keep what `e` already holds, which differs by caller: a layer's envelope starts
// with sustain 1, a filter's with sustain 0. Attack and decay may be 0, but release may not.
void ReadEnvelope(Fields& parent, const char* key, SynthEnvelope& e, const std::string& file,
                  std::vector<ConfigError>& errors) {
    const Json* j = parent.Get(key);
    if (!j) return;
    Fields f(*j, parent.PathOf(key), file, errors);
    f.Number("attack", e.attack, 0, 10);
    f.Number("decay", e.decay, 0, 10);
    f.Number("sustain", e.sustain, 0, 1);
    f.Number("release", e.release, 0.001, 10);
}

// Matches the text exactly, including case. The list of names grows while the search fails, so by
// the time the error is reported it holds every choice. An absent field leaves `v` alone.
template <class E>
void ReadName(Fields& f, const char* key, E& v, std::initializer_list<std::pair<const char*, E>> names) {
    std::string text;
    if (!f.String(key, text, false)) return;
    std::string known;
    for (const auto& [name, value] : names) {
        if (text == name) {
            v = value;
            return;
        }
        known += std::string(known.empty() ? "" : ", ") + name;
    }
    f.Error(key, "unknown value \"" + text + "\" (one of " + known + ")");
}

void ReadFilter(Fields& parent, SynthFilter& filter, const std::string& file, std::vector<ConfigError>& errors) {
    const Json* j = parent.Get("filter");
    if (!j) return;
    Fields f(*j, parent.PathOf("filter"), file, errors);
    ReadName(f, "type", filter.type,
             {{"none", SynthFilterType::None},
              {"lowpass", SynthFilterType::LowPass},
              {"highpass", SynthFilterType::HighPass},
              {"bandpass", SynthFilterType::BandPass}});
    // The bounds ignore the song's sample rate. At 8000 Hz a cutoff of 20000 is accepted here, and
    // StateVariableFilter::Set limits it to 0.45 × 8000 = 3600.
    f.Number("cutoff", filter.cutoff, 20, 20000);
    f.Number("resonance", filter.resonance, 0, 0.95);
    f.Number("envelopeOctaves", filter.envelopeOctaves, -8, 8);
    ReadEnvelope(f, "envelope", filter.envelope, file, errors);
}

void ReadLayer(const Json& j, const std::string& path, SynthLayer& layer, const std::string& file,
               std::vector<ConfigError>& errors) {
    Fields f(j, path, file, errors);
    ReadName(f, "wave", layer.wave,
             {{"sine", SynthWave::Sine},
              {"triangle", SynthWave::Triangle},
              {"square", SynthWave::Square},
              {"saw", SynthWave::Saw},
              {"noise", SynthWave::Noise}});
    f.Number("pulseWidth", layer.pulseWidth, 0.05, 0.95);
    f.Number("semitones", layer.semitones, -48, 48);
    f.Number("cents", layer.cents, -100, 100);
    f.Number("gain", layer.gain, 0, 4);
    f.Number("pitchDrop", layer.pitchDrop, -48, 48);
    f.Number("pitchDropTime", layer.pitchDropTime, 0.001, 2);
    ReadEnvelope(f, "envelope", layer.envelope, file, errors);
    ReadFilter(f, layer.filter, file, errors);
}

void ReadInstrument(const Json& j, const std::string& path, SynthInstrument& inst, const std::string& file,
                    std::vector<ConfigError>& errors) {
    Fields f(j, path, file, errors);
    f.Number("gain", inst.gain, 0, 4);
    f.Number("pan", inst.pan, -1, 1);
    f.Number("delaySend", inst.delaySend, 0, 1);
    f.Number("reverbSend", inst.reverbSend, 0, 1);
    if (const Json* v = f.Get("vibrato")) {
        Fields vf(*v, f.PathOf("vibrato"), file, errors);
        vf.Number("rate", inst.vibrato.rate, 0, 20);
        vf.Number("depth", inst.vibrato.depth, 0, 2);
        vf.Number("delay", inst.vibrato.delay, 0, 5);
    }
    // Unlike the other fields here, the layer list has no usable default, so its absence is an
    // error.
    const Json* layers = f.Get("layers");
    if (!layers) return f.Error("layers", "missing (an instrument needs at least one layer)");
    if (!layers->is_array()) return f.Error("layers", "expected a list, got " + JsonTypeName(*layers));
    if (layers->empty() || layers->size() > 8)
        return f.Error("layers", "needs 1 to 8 layers, has " + std::to_string(layers->size()));
    // Sized up front so that ReadLayer fills each default-built layer in place; fields the file
    // omits keep the SynthLayer defaults.
    inst.layers.resize(layers->size());
    for (size_t i = 0; i < layers->size(); ++i)
        ReadLayer((*layers)[i], f.PathOf("layers") + "[" + std::to_string(i) + "]", inst.layers[i], file, errors);
}

// Returns true only when `out` was filled. Unknown fields are reported as `f` goes away, after the
// result is decided, so a true result does not mean the pattern had no errors; ParseSynthSong's
// error count catches that.
bool ReadPattern(const Json& j, const std::string& path, synth::NotePattern& out, const std::string& file,
                 std::vector<ConfigError>& errors) {
    Fields f(j, path, file, errors);
    std::string notes, steps, note = "C4";
    double step = 0.25;
    // Taken after `f` was built, so a "not an object" error is already counted in it. That is why
    // the test below checks is_object() separately.
    const size_t before = errors.size();
    const bool hasNotes = f.String("notes", notes, false);
    const bool hasSteps = f.String("steps", steps, false);
    f.Number("step", step, 1.0 / 64, 16);
    f.String("note", note, false);
    if (!j.is_object() || errors.size() != before) return false;
    // Equal flags mean both fields are present or neither is; exactly one must be given.
    if (hasNotes == hasSteps) {
        f.Error("", hasNotes ? "has both \"notes\" and \"steps\"; a pattern is one or the other"
                             : "needs \"notes\" (a note list) or \"steps\" (a step grid)");
        return false;
    }
    std::string problem;
    if (hasNotes) {
        if (ParseNoteList(notes, out, &problem)) return true;
        f.Error("notes", problem);
        return false;
    }
    // "note" goes through the chord parser, so a step grid can carry several pitches at once. It
    // is read only for grids; a note list brings its own pitches.
    std::vector<float> pitches;
    if (!synth::ParseChord(note, pitches, &problem)) {
        f.Error("note", problem);
        return false;
    }
    if (synth::ParseStepGrid(steps, step, pitches, out, &problem)) return true;
    f.Error("steps", problem);
    return false;
}

/// "NAME", "NAME+3", "NAME-5", each with an optional "*COUNT".
bool ParseSequenceEntry(std::string_view s, std::string& name, int& transpose, int& count, std::string& problem) {
    // Works from the right: "bass-5*2" first loses "*2" (count 2), then "-5" (transpose -5),
    // leaving "bass". Cutting the count first keeps it out of the transposition's digits.
    transpose = 0;
    count = 1;
    if (size_t star = s.find('*'); star != std::string_view::npos) {
        std::string_view c = s.substr(star + 1);
        // from_chars stops at the first character that is not a digit, so the end pointer is
        // compared as well: "*2x" is refused rather than read as 2. An empty or overflowing number
        // sets `ec`.
        auto [p, ec] = std::from_chars(c.data(), c.data() + c.size(), count);
        if (ec != std::errc() || p != c.data() + c.size() || count < 1 || count > 256) {
            problem = "the repeat count after * must be a whole number from 1 to 256";
            return false;
        }
        s = s.substr(0, star);
    }
    if (size_t sign = s.find_first_of("+-"); sign != std::string_view::npos) {
        // from_chars accepts a leading minus but not a plus, so only the plus is skipped. The
        // split is at the first sign, so a pattern name cannot contain + or -: "hi-hat" is read as
        // "hi" with the transposition "-hat" and refused.
        std::string_view t = s.substr(sign + (s[sign] == '+' ? 1 : 0));
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), transpose);
        if (ec != std::errc() || p != t.data() + t.size() || transpose < -48 || transpose > 48) {
            problem = "the transposition after + or - must be a whole number of semitones from -48 to 48";
            return false;
        }
        s = s.substr(0, sign);
    }
    name = std::string(s);
    if (name.empty()) {
        problem = "no pattern name";
        return false;
    }
    return true;
}

// Lays the track's patterns end to end as absolute notes. Needs complete `instruments` and
// `patterns` maps, since names are resolved here and the song keeps only the instrument's index.
void ReadTrack(const Json& j, const std::string& path, SynthSong& song, const std::map<std::string, int>& instruments,
               const std::map<std::string, synth::NotePattern>& patterns, const std::string& file,
               std::vector<ConfigError>& errors) {
    Fields f(j, path, file, errors);
    SynthTrack track;
    std::string instrument;
    float gate = 0.9f;
    int transpose = 0;
    double start = 0;
    const bool named = f.String("instrument", instrument, true);
    f.Number("volume", track.volume, 0, 4);
    f.Number("gate", gate, 0.05, 1);
    f.Number("transpose", transpose, -48, 48);
    f.Number("start", start, 0, 4096);
    const Json* sequence = f.Get("sequence");
    // The constructor of `f` has already reported the wrong type; going on would add a "missing"
    // sequence to it.
    if (!j.is_object()) return;
    if (named) {
        auto it = instruments.find(instrument);
        if (it == instruments.end())
            f.Error("instrument", "no instrument named \"" + instrument + "\"");
        else
            track.instrument = it->second;
    }
    if (!sequence) return f.Error("sequence", "missing (a list of pattern names)");
    if (!sequence->is_array())
        return f.Error("sequence", "expected a list of pattern names, got " + JsonTypeName(*sequence));
    if (sequence->empty()) return f.Error("sequence", "is empty (a list of pattern names)");
    // Running position in beats. An entry that fails does not advance it, so later notes land too
    // early, but the error it leaves means the song is never returned.
    double at = start;
    for (size_t i = 0; i < sequence->size(); ++i) {
        const std::string entryPath = f.PathOf("sequence") + "[" + std::to_string(i) + "]";
        const Json& e = (*sequence)[i];
        if (!e.is_string()) {
            errors.push_back({file, entryPath, "expected a pattern name, got " + JsonTypeName(e)});
            continue;
        }
        std::string name, problem;
        int shift = 0, count = 1;
        if (!ParseSequenceEntry(e.get<std::string>(), name, shift, count, problem)) {
            errors.push_back({file, entryPath, "\"" + e.get<std::string>() + "\": " + problem});
            continue;
        }
        auto p = patterns.find(name);
        if (p == patterns.end()) {
            errors.push_back({file, entryPath, "no pattern named \"" + name + "\""});
            continue;
        }
        // Collected over all repeats so that an entry gives one range error, not one for each
        // note.
        bool inRange = true;
        // With start 8, a track transposition of -12 and "bass+3*2" on a 4-beat pattern, the
        // copies begin at beats 8 and 12, a pitch of 60 becomes 51, and `at` ends at 16.
        for (int r = 0; r < count; ++r) {
            for (const SynthNote& n : p->second.notes) {
                const float pitch = n.pitch + static_cast<float>(shift + transpose);
                if (pitch < 0 || pitch > 127) inRange = false;
                // The gate shortens only how long a note is held, not the spacing: a one-beat note
                // at gate 0.9 sounds for 0.9 beats and the next start stays where it was.
                track.notes.push_back({at + n.start, n.length * gate, pitch, n.velocity});
            }
            at += p->second.beats;
        }
        if (!inRange)
            errors.push_back({file, entryPath,
                              "\"" + e.get<std::string>() + "\" puts notes outside the MIDI range 0 … 127 (C-1 … G9)"});
    }
    // Counts from the clip's start to the end of the last pattern, so the "start" offset and any
    // rest that closes the pattern are included.
    track.beats = at;
    song.tracks.push_back(std::move(track));
}

// A missing "delay" or "reverb" object keeps the SynthMaster defaults, such as an echo level of
// 0.5, and does not switch the effect off; a level of 0 has to be written out.
void ReadMaster(Fields& top, SynthMaster& m, const std::string& file, std::vector<ConfigError>& errors) {
    const Json* j = top.Get("master");
    if (!j) return;
    Fields f(*j, "master", file, errors);
    f.Number("lowPass", m.lowPass, 200, 20000);
    f.Number("peak", m.peak, 0.05, 0.98);
    if (const Json* d = f.Get("delay")) {
        Fields df(*d, "master.delay", file, errors);
        df.Number("beats", m.delayBeats, 1.0 / 16, 4);
        // Kept below 1 so that each repeat of the echo is quieter than the one before.
        df.Number("feedback", m.delayFeedback, 0, 0.9);
        df.Number("level", m.delayLevel, 0, 1);
        df.Number("damping", m.delayDamping, 200, 20000);
    }
    if (const Json* r = f.Get("reverb")) {
        Fields rf(*r, "master.reverb", file, errors);
        rf.Number("size", m.reverbSize, 0, 1);
        rf.Number("damping", m.reverbDamping, 0, 1);
        rf.Number("level", m.reverbLevel, 0, 1);
    }
}

}  // namespace

std::optional<SynthSong> ParseSynthSong(std::string_view text, const std::string& file,
                                        std::vector<ConfigError>& errors) {
    // The caller's list may already hold entries, so success is judged by growth from this count,
    // not by the list being empty.
    const size_t before = errors.size();
    std::string parseError;
    auto json = ParseJsonText(text, &parseError);
    if (!json) {
        errors.push_back({file, "", parseError});
        return std::nullopt;
    }
    SynthSong song;
    {
        // Lives in its own block so that its destructor adds unknown top-level fields before the
        // final count below decides the result.
        Fields f(*json, "", file, errors);
        f.Number("tempo", song.tempo, 30, 300);
        // Presence is noted separately because an absent length is allowed and is later taken from
        // the longest track.
        const bool hasBeats = f.Get("beats") != nullptr;
        f.Number("beats", song.beats, 1.0 / 64, 4096);
        f.Bool("loop", song.loop);
        f.Number("tail", song.tail, 0, 10);
        f.Number("sampleRate", song.sampleRate, 8000, 96000);
        f.Number("channels", song.channels, 1, 2);
        // The upper bound is the largest uint32_t, which a double holds exactly.
        f.Number("seed", song.seed, 0, 4294967295.0);
        ReadMaster(f, song.master, file, errors);

        std::map<std::string, int> instrumentIndex;
        if (const Json* inst = f.Get("instruments"); inst && inst->is_object() && !inst->empty()) {
            for (auto it = inst->begin(); it != inst->end(); ++it) {
                SynthInstrument instrument;
                instrument.name = it.key();
                ReadInstrument(*it, "instruments." + it.key(), instrument, file, errors);
                // The size before push_back is the index the new instrument is about to get.
                instrumentIndex[it.key()] = static_cast<int>(song.instruments.size());
                song.instruments.push_back(std::move(instrument));
            }
        } else {
            f.Error("instruments", inst ? "expected an object of named instruments, got " +
                                              (inst->is_object() ? std::string("an empty object") : JsonTypeName(*inst))
                                        : std::string("missing"));
        }

        std::map<std::string, synth::NotePattern> patterns;
        if (const Json* pat = f.Get("patterns"); pat && pat->is_object()) {
            for (auto it = pat->begin(); it != pat->end(); ++it) {
                synth::NotePattern p;
                // A pattern that fails is left out of the map; its error also keeps the tracks
                // from being read.
                if (ReadPattern(*it, "patterns." + it.key(), p, file, errors)) patterns[it.key()] = std::move(p);
            }
        } else {
            f.Error("patterns",
                    pat ? "expected an object of named patterns, got " + JsonTypeName(*pat) : std::string("missing"));
        }

        const Json* tracks = f.Get("tracks");
        if (!tracks || !tracks->is_array() || tracks->empty()) {
            f.Error("tracks", !tracks              ? std::string("missing (a clip without tracks is silent)")
                              : tracks->is_array() ? std::string("is empty (a clip without tracks is silent)")
                                                   : "expected a list of tracks, got " + JsonTypeName(*tracks));
        } else if (errors.size() == before) {
            // Reached only without earlier errors. Otherwise a pattern that failed to parse would
            // be reported again as "no pattern named" by every track entry that uses it.
            for (size_t i = 0; i < tracks->size(); ++i)
                ReadTrack((*tracks)[i], "tracks[" + std::to_string(i) + "]", song, instrumentIndex, patterns, file,
                          errors);
        }

        if (errors.size() == before) {
            double longest = 0;
            for (const SynthTrack& t : song.tracks) longest = std::max(longest, t.beats);
            if (!hasBeats) song.beats = longest;
            // A track may end before the clip but not after it. The small tolerance absorbs
            // rounding from adding up fractional beats.
            for (size_t i = 0; i < song.tracks.size(); ++i)
                if (song.tracks[i].beats > song.beats + 1e-9)
                    errors.push_back({file, "tracks[" + std::to_string(i) + "]",
                                      "runs " + Fields::Text(song.tracks[i].beats) + " beats, but the clip has " +
                                          Fields::Text(song.beats) + " (\"beats\")"});
            // A loop's tail is folded onto its start and adds no length. At tempo 120, 600 beats
            // last 300 s: as a loop that just passes, while a one-shot with a 0.5 s tail makes
            // 300.5 s and is refused.
            const double seconds = song.beats * song.secondsPerBeat() + (song.loop ? 0.0 : song.tail);
            if (seconds > kMaxSeconds)
                errors.push_back({file, "beats",
                                  "the clip would last " + Fields::Text(std::round(seconds)) + " s; at most " +
                                      Fields::Text(kMaxSeconds) + " s are rendered"});
        }
    }
    if (errors.size() != before) return std::nullopt;
    return song;
}

}  // namespace pd
