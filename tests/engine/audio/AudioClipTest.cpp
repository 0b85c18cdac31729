// AudioClip WAV reading: a generated file round-trips, foreign chunks and
// the extensible format are read, and malformed files give an error naming
// the file, the place and the problem.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/audio/AudioClip.h"

namespace pd {
namespace {

// Builds small WAV files in memory, some of them damaged on purpose, and checks what AudioClip
// makes of them. StereoClip encoded with EncodeWav is the common starting point, and the cases
// then patch or insert bytes at fixed offsets, so they depend on the encoder writing "fmt " at
// byte 12 and "data" at byte 36. ParseWav is given the bytes directly, while LoadWav goes through
// files that WriteFile puts in the test's temporary directory. Errors come back as text through a
// pointer, or go to the log when that pointer is null.
std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = ::testing::TempDir() + name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Six interleaved samples make three stereo frames, or 12 bytes of data. They include both 16-bit
// extremes, so a slip in sign or byte order shows up.
AudioClip StereoClip() { return AudioClip("stereo", 22050, 2, {0, -1, 32767, -32768, 1234, -4321}); }

// Overwrites four existing bytes, lowest byte first as RIFF stores numbers: 40 becomes 28 00 00 00
// in hex. The vector must already reach at + 4, since nothing here makes it grow.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(AudioClipTest, GeneratedWavRoundTrips) {
    const AudioClip src = StereoClip();
    const std::string path = WriteFile("pd_tap.wav", src.EncodeWav());
    std::string error;
    auto clip = AudioClip::LoadWav(path, &error);
    ASSERT_TRUE(clip) << error;
    // The clip is named after the file, without its directory or extension.
    EXPECT_EQ(clip->name, "pd_tap");
    EXPECT_EQ(clip->sampleRate, 22050);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->samples(), src.samples());
    EXPECT_EQ(clip->frameCount(), 3);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f / 22050);
}

TEST(AudioClipTest, SkipsForeignChunksAndReadsTheExtensibleFormat) {
    std::vector<uint8_t> b = StereoClip().EncodeWav();
    // An odd-sized "LIST" chunk (with its pad byte) before "fmt ".
    const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Byte 12 is just past the RIFF header, where the first chunk starts. The size in that header
    // is not updated, so reading must succeed although it no longer matches the file.
    b.insert(b.begin() + 12, std::begin(list), std::end(list));
    // Turn the 16-byte plain format into a 40-byte extensible one.
    const size_t fmt = 12 + sizeof list;
    // The inserted list is 12 bytes long, so "fmt " now starts at 24, its size field is at 28 and
    // its format tag at 32. The tag becomes 0xFFFE, low byte first, which marks the extensible
    // format.
    Put32(b, fmt + 4, 40);
    b[fmt + 8] = 0xFE;
    b[fmt + 9] = 0xFF;
    std::vector<uint8_t> ext(24, 0);
    ext[0] = 22;  // extension size
    ext[8] = 1;   // sub-format: PCM
    // The 24 new bytes go in right after the 16 old ones, at byte 48, which gives the 40 bytes
    // that the size field now claims.
    b.insert(b.begin() + static_cast<long>(fmt + 8 + 16), ext.begin(), ext.end());

    std::string error;
    auto clip = AudioClip::ParseWav(b, "ext.wav", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples(), StereoClip().samples());
}

TEST(AudioClipTest, MalformedFilesNameThePlaceAndTheProblem) {
    const std::vector<uint8_t> good = StereoClip().EncodeWav();  // fmt at 12, data at 36
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* expected;
    };
    // Each edit works on a fresh copy of the good file, so a row holds exactly one kind of damage.
    auto with = [&](auto edit) {
        std::vector<uint8_t> b = good;
        edit(b);
        return b;
    };
    // The good file has 56 bytes: 44 of headers and 12 of samples. Cutting it to 54 leaves 10
    // bytes of data where 12 are claimed, and cutting it to 40 leaves 4 bytes of the 8-byte chunk
    // header at 36.
    const Case cases[] = {
        {"empty", {}, "bad.wav: byte 0: file of 0 bytes is too short for a RIFF/WAVE header"},
        {"not riff", with([](auto& b) { b[0] = 'X'; }), "bad.wav: byte 0: not a RIFF file (starts with \"XIFF\")"},
        {"not wave", with([](auto& b) { std::memcpy(&b[8], "AVI ", 4); }),
         "bad.wav: byte 8: RIFF form is \"AVI \", not \"WAVE\""},
        {"float samples", with([](auto& b) { b[20] = 3; }), "bad.wav: byte 20: format 3 is not PCM (1)"},
        {"24-bit", with([](auto& b) { b[34] = 24; }), "bad.wav: byte 34: 24 bits per sample; only 16 is read"},
        {"no channels", with([](auto& b) { b[22] = 0; }), "bad.wav: byte 22: 0 channels; 1 to 8 are read"},
        {"data before fmt", with([](auto& b) { std::memcpy(&b[12], "junk", 4); }),
         "bad.wav: byte 36: chunk \"data\" comes before chunk \"fmt \""},
        {"truncated data", with([](auto& b) { b.resize(b.size() - 2); }),
         "bad.wav: byte 36: chunk \"data\" claims 12 bytes but only 10 remain"},
        {"half a frame", with([](auto& b) { Put32(b, 40, 10); }),
         "bad.wav: byte 36: chunk \"data\" of 10 bytes is not a whole number of 4-byte frames"},
        {"no data", with([](auto& b) { b.resize(36); }), "bad.wav: byte 36: no \"data\" chunk"},
        {"cut header", with([](auto& b) { b.resize(40); }), "bad.wav: byte 36: truncated chunk header (4 bytes left)"},
    };
    for (const Case& k : cases) {
        std::string error;
        EXPECT_EQ(AudioClip::ParseWav(k.bytes, "bad.wav", &error), nullptr) << k.name;
        // Searching backwards from position 0 can match only at the start, so this tests a prefix
        // and the message may go on after the expected text.
        EXPECT_EQ(error.rfind(k.expected, 0), 0u) << k.name << ": " << error;
    }
}

TEST(AudioClipTest, LoadErrorsAreReturnedOrLogged) {
    std::string error;
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/tap.wav", &error), nullptr);
    EXPECT_EQ(error, "/nonexistent/tap.wav: cannot open the file");

    CaptureLogSink log;
    // Declared after log, so it is destroyed first and the sink is uninstalled while it still
    // exists.
    ScopedLogSink scoped(log);
    const std::string path = WriteFile("pd_bad.wav", {'R', 'I', 'F', 'F'});
    EXPECT_EQ(AudioClip::LoadWav(path, nullptr), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, path + ": byte 0: file of 4 bytes is too short"), 1);
}

}  // namespace
}  // namespace pd
