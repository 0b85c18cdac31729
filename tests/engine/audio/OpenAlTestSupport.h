#pragma once
// Helpers of the OpenAL output tests: choosing OpenAL Soft's driver before
// the library first reads its configuration, test tones, and stepping a
// scene in real time so the device clock and game time agree.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "tests/support/SceneFixture.h"

namespace pd::testing {

/// Writes an OpenAL Soft configuration with `drivers` and the extra
/// `config` lines and points ALSOFT_CONF at it. Call before any OpenAL
/// call of the process: the library reads its configuration once.
void UseOpenAlDriver(const std::string& drivers, const std::string& config = "");

/// A sine tone with 5 ms fades, `channels` identical channels.
std::shared_ptr<AudioClip> SineClip(const std::string& name, float hz, float seconds, float amplitude = 0.5f,
                                    int channels = 1);

/// Steps frames of the fixture's delta time, sleeping as long as each.
void StepRealTime(SceneFixture& f, float seconds);

}  // namespace pd::testing
