#pragma once
// Writes every clip of content/audio/ as a WAV file, so the synthesised
// sounds can be listened to and inspected outside the game.

#include <string>

namespace pd {

/// Renders each content/audio/*.json (and copies each .wav) of
/// `contentDir` to `outDir`/<name>.wav and prints one line per clip
/// (length, channels, peak, render time). Returns 0, 3 when a clip file is
/// bad (after reporting every bad file), or 1 when a file cannot be written.
int DumpSounds(const std::string& contentDir, const std::string& outDir);

}  // namespace pd
