#pragma once
// The bounds that make every headless run end: no flag or script line can
// ask for more game time or frames than these, and a run that nothing else
// bounds stops at the default cap.

namespace pd::RunLimits {

/// The longest stretch of game time a flag or script line may ask for
/// (--seconds, wait, drag): one simulated day.
inline constexpr double kMaxSeconds = 86400.0;
/// The most frames a flag or script line may ask for (--frames, frames):
/// one simulated day at 60 frames a second.
inline constexpr long kMaxFrames = 86400L * 60;
/// The shortest frame --dt accepts, in seconds: smaller steps would turn a
/// bounded wait into an endless run.
inline constexpr float kMinDeltaTime = 1e-4f;

/// A run with no --frames, --seconds, script end or --autoplay stops at
/// whichever of these comes first.
inline constexpr double kDefaultCapSeconds = 60.0;
inline constexpr long kDefaultCapFrames = 3600;
/// A run of the built-in player (--autoplay N) ends itself after its N
/// stages, about 25 s of game time each; with nothing else to bound it, it
/// stops at N times this (at most one simulated day), should it get stuck.
inline constexpr double kAutoplayCapSecondsPerStage = 120.0;

}  // namespace pd::RunLimits
