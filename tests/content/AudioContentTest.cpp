// The game's synthesised clips (content/audio): each loads without being
// rendered, has the length its role needs, is heard, stays below full
// scale, and the theme loops without a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioClipFiles.h"

namespace pd {
namespace {

struct ClipRole {
    const char* file;
    float minSeconds, maxSeconds;
    bool loops;
};

// Taps are short enough not to blur into the next tap; the stage results
// are a short phrase; the theme runs long enough not to grate.
constexpr ClipRole kClips[] = {
    {"audio/tap_positive.json", 0.05f, 0.35f, false}, {"audio/tap_negative.json", 0.05f, 0.35f, false},
    {"audio/tap_purchase.json", 0.3f, 1.5f, false},   {"audio/stage_success.json", 1.0f, 2.0f, false},
    {"audio/stage_failure.json", 1.0f, 2.5f, false},  {"audio/theme.json", 30.0f, 120.0f, true},
};

std::string ContentDir() {
    const char* dir = std::getenv("PD_CONTENT_DIR");
    return dir && *dir ? dir : PD_SOURCE_CONTENT_DIR;
}

/// Changes from one sample to the next within each channel, sorted.
std::vector<int> SortedSteps(const std::vector<int16_t>& pcm, int channels) {
    std::vector<int> steps;
    const size_t ch = static_cast<size_t>(channels);
    steps.reserve(pcm.size());
    for (size_t i = ch; i < pcm.size(); ++i) steps.push_back(std::abs(pcm[i] - pcm[i - ch]));
    std::sort(steps.begin(), steps.end());
    return steps;
}

TEST(AudioContentTest, EveryClipFitsItsRoleIsHeardAndDoesNotClip) {
    for (const ClipRole& role : kClips) {
        SCOPED_TRACE(role.file);
        std::string error;
        auto clip = LoadAudioClipFile(ContentDir() + "/" + role.file, &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_FALSE(clip->isRendered()) << "loading renders nothing";
        EXPECT_GE(clip->length(), role.minSeconds);
        EXPECT_LE(clip->length(), role.maxSeconds);
        EXPECT_EQ(clip->sampleRate, 44100);

        const std::vector<int16_t>& pcm = clip->samples();
        ASSERT_EQ(pcm.size(), static_cast<size_t>(clip->frameCount() * clip->channels));
        int peak = 0;
        double sumSquares = 0;
        for (int16_t s : pcm) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            sumSquares += static_cast<double>(s) * s;
        }
        const double rms = std::sqrt(sumSquares / static_cast<double>(pcm.size())) / 32768.0;
        EXPECT_LT(peak, 32767 * 0.98) << "peak below full scale";
        EXPECT_GT(rms, 0.02) << "not silent";

        const int frames = clip->frameCount(), ch = clip->channels;
        if (role.loops) {
            int seam = 0;
            for (int c = 0; c < ch; ++c)
                seam = std::max(
                    seam, std::abs(pcm[static_cast<size_t>(c)] - pcm[static_cast<size_t>((frames - 1) * ch + c)]));
            const std::vector<int> steps = SortedSteps(pcm, ch);
            EXPECT_LE(seam, steps.back()) << "the step across the loop seam";
            // Drum hits make large steps anywhere; a click at the seam would
            // stand out among the ordinary ones.
            EXPECT_LE(seam, steps[steps.size() * 99 / 100]) << "the seam is an ordinary step, not a click";
        } else {
            EXPECT_LT(std::abs(pcm[pcm.size() - 1]), 64) << "a one-shot ends in silence, not with a click";
        }
    }
}

}  // namespace
}  // namespace pd
