#pragma once
// The pictures of the settings switches: a rounded tile with a white glyph
// (a pair of notes for the music, a speaker for the sound effects, a
// buzzing phone for haptics) while on; a grey tile with a grey glyph struck
// through while off. Drawn in code, with smooth edges, the first time a
// renderer asks for the pixels: a run that never draws them (headless)
// never pays for them.

#include <memory>

#include "engine/render/Texture.h"

namespace pd {

enum class SettingsIcon { Music, Sound, Haptics };

/// Pixels per side of every icon.
inline constexpr int kSettingsIconSize = 160;

/// The icon of `icon` in its on (`on`) or off state, named
/// "Icon<Music|Sound|Haptics><On|Off>".
std::shared_ptr<Texture> BuildSettingsIcon(SettingsIcon icon, bool on);

}  // namespace pd
