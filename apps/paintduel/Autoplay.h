#pragma once
// The built-in player behind --autoplay N.

#include <memory>

#include "engine/input/Input.h"

namespace pd {

/// Makes the input source that plays `stages` stages (start, paint with
/// several colours, finish, reveal, continue), polled once per frame like a
/// script. The game provides it; until it does, a weak fallback logs a
/// warning and returns a source that plays nothing. A game definition must
/// be a strong definition of exactly this signature inside pd_game; the
/// fallback lives in its own library linked after pd_game, so the game's
/// definition is found first.
std::unique_ptr<InputSource> MakeAutoplay(int stages);

}  // namespace pd
