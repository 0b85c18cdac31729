#pragma once
// The colours of the interface, shared by the scene's UI builders.

#include "engine/math/Color.h"

namespace pd::ui {

inline constexpr Color kPrimary{0.98f, 0.45f, 0.33f, 1};  // coral
inline constexpr Color kSecondary{0.33f, 0.62f, 0.95f, 1};
inline constexpr Color kPanel{1, 0.97f, 0.92f, 1};
inline constexpr Color kInk{0.2f, 0.18f, 0.22f, 1};
inline constexpr Color kDim{0.1f, 0.08f, 0.12f, 0.55f};
inline constexpr Color kDeveloper{0.55f, 0.55f, 0.6f, 0.8f};
/// A pale track behind bars and number badges.
inline constexpr Color kTrack{1, 1, 1, 0.85f};
/// The sunny yellow of a reached goal.
inline constexpr Color kHighlight{1, 0.8f, 0.25f, 1};

}  // namespace pd::ui
