#pragma once
// The game's UI font: the first file of content/text/Fonts.json that
// exists ({"fonts": [path, ...]}, paths absolute or relative to the content
// folder), or $PD_FONT_FILE when set. Fonts come from Debian's font
// packages; nothing is shipped in the repository.

#include <memory>
#include <string>

#include "packages/text/TextLayout.h"

namespace pd {

/// The layout engine for the game's font. nullptr when no font could be
/// loaded: every problem is logged (file, place, problem) and labels are
/// then not drawn; the game runs on.
std::unique_ptr<text::TextLayout> LoadGameFont(const std::string& contentDir);

/// The font file LoadGameFont would use, or empty (problems logged).
std::string FindGameFontFile(const std::string& contentDir);

}  // namespace pd
