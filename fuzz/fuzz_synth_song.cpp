// Fuzz target: synth song files (content/audio/*.json). The input is the
// file's text. A song is either read or refused with problems that all name
// the file; a song that is read has a length, and short ones are rendered
// (a render is checked to give exactly the promised number of samples).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/synth/SongRenderer.h"
#include "engine/audio/synth/SynthSongParser.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pd;
    const std::string file = "song.json";
    std::vector<ConfigError> errors;
    const std::optional<SynthSong> song = ParseSynthSong(fuzz::AsText(data, size), file, errors);
    PD_FUZZ_CHECK(song.has_value() == errors.empty(), "the result and the problems disagree");
    for (const ConfigError& e : errors) PD_FUZZ_CHECK(e.file == file, "a problem does not name the file");
    if (!song) return 0;
    const int frames = SongFrameCount(*song);
    PD_FUZZ_CHECK(frames > 0, "a song without length");
    // Rendering costs about its length in tenths of a millisecond; keep the
    // fuzzer fast by rendering the short ones (taps and the like).
    if (frames <= song->sampleRate / 4) {
        const std::vector<int16_t> samples = RenderSong(*song);
        PD_FUZZ_CHECK(samples.size() == static_cast<size_t>(frames) * static_cast<size_t>(song->channels),
                      "the render does not have the promised length");
    }
    return 0;
}
