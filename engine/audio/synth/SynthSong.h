#pragma once
// A synthesised clip as data: instruments made of oscillator layers, note
// lists placed on tracks, and a master section (delay, reverb, low-pass).
// SynthSongParser reads it from a JSON file; SongRenderer turns it into
// samples. Times are in beats unless a field says seconds; pitches are MIDI
// note numbers (60 = C4, 69 = A4 = 440 Hz).

#include <cstdint>
#include <string>
#include <vector>

namespace pd {

enum class SynthWave { Sine, Triangle, Square, Saw, Noise };
enum class SynthFilterType { None, LowPass, HighPass, BandPass };

/// Attack, decay, sustain, release: the level rises linearly to 1 over
/// `attack`, falls towards `sustain` (almost there after `decay`), holds
/// while the note is held, and fades to exactly 0 over `release`.
struct SynthEnvelope {
    float attack = 0.005f;  ///< seconds
    float decay = 0.1f;     ///< seconds
    float sustain = 1.0f;   ///< level 0 … 1
    float release = 0.05f;  ///< seconds after the note ends
};

struct SynthFilter {
    SynthFilterType type = SynthFilterType::None;
    float cutoff = 20000;  ///< Hz
    float resonance = 0;   ///< 0 (none) … 0.95 (ringing)
    /// Octaves added to the cutoff at the top of `envelope` (0: a fixed cutoff).
    float envelopeOctaves = 0;
    SynthEnvelope envelope{0.0f, 0.2f, 0.0f, 0.1f};
};

/// One oscillator of an instrument, with its own envelope and filter.
struct SynthLayer {
    SynthWave wave = SynthWave::Square;
    float pulseWidth = 0.5f;  ///< square only: the high part of the cycle, 0.05 … 0.95
    float semitones = 0;      ///< added to the note's pitch (fractions give inharmonic partials)
    float cents = 0;          ///< fine detune
    float gain = 1;
    /// Semitones above the pitch at the start of the note, falling away
    /// with `pitchDropTime` as time constant (negative: a rise from below).
    float pitchDrop = 0;
    float pitchDropTime = 0.03f;  ///< seconds
    SynthEnvelope envelope;
    SynthFilter filter;
};

struct SynthVibrato {
    float rate = 0;   ///< Hz
    float depth = 0;  ///< semitones, peak
    float delay = 0;  ///< seconds from the note's start until it reaches full depth
};

struct SynthInstrument {
    std::string name;
    std::vector<SynthLayer> layers;
    float gain = 1;
    float pan = 0;  ///< −1 left … 1 right
    SynthVibrato vibrato;
    float delaySend = 0;   ///< 0 … 1 to the master delay
    float reverbSend = 0;  ///< 0 … 1 to the master reverb
};

struct SynthNote {
    double start = 0;   ///< beats from the clip's start
    double length = 0;  ///< beats the note is held (before its release)
    float pitch = 60;
    float velocity = 1;  ///< 0 … 1
};

/// The notes one instrument plays, already laid out in time.
struct SynthTrack {
    int instrument = 0;  ///< index into SynthSong::instruments
    float volume = 1;
    std::vector<SynthNote> notes;
    double beats = 0;  ///< where the track's last pattern ends
};

struct SynthMaster {
    float delayBeats = 0.75f;  ///< echo time
    float delayFeedback = 0.3f;
    float delayLevel = 0.5f;     ///< wet level of the echo
    float delayDamping = 4000;   ///< Hz: low-pass in the echo's feedback
    float reverbSize = 0.5f;     ///< 0 … 1 (room size)
    float reverbDamping = 0.5f;  ///< 0 … 1 (high frequencies die faster)
    float reverbLevel = 0.3f;
    float lowPass = 12000;  ///< Hz: gentle low-pass over the mix
    float peak = 0.8f;      ///< the rendered clip is scaled so its peak is this (of full scale)
};

struct SynthSong {
    std::string name;  ///< the clip's name (the file's stem)
    int sampleRate = 44100;
    int channels = 2;
    float tempo = 120;  ///< beats per minute
    double beats = 0;   ///< length in beats (the loop length of a loop)
    bool loop = false;
    /// Seconds rendered past the last beat: releases and echoes. A one-shot
    /// clip lasts beats + tail; a loop's tail is folded back onto its start,
    /// so the end flows into the beginning without a seam.
    float tail = 0.5f;
    uint32_t seed = 1;  ///< noise is reproducible
    std::vector<SynthInstrument> instruments;
    std::vector<SynthTrack> tracks;
    SynthMaster master;

    double secondsPerBeat() const { return 60.0 / tempo; }
};

}  // namespace pd
