#pragma once
// The windowed run of the game (desktop backend).

#include <optional>

#include "apps/paintduel/RunOptions.h"

namespace pd {

/// Runs the game in a window until it ends and returns the exit code, or
/// returns nullopt when this build has no window backend; the caller then
/// runs headless.
std::optional<int> RunDesktop(const RunOptions& options);

}  // namespace pd
