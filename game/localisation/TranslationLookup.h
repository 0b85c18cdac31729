#pragma once
// The translation lookup every label of the game uses: the text of a
// translation code in the current language. This is the one call into the
// localisation subsystem that other subsystems make besides its channels
// (TranslationControllerChannels.h), so it has a header of its own;
// TranslationController implements it.

#include <string>

namespace pd {

struct TranslationLookup {
    /// The text of `code` in the current language (which may be empty), or
    /// `code` itself when that language has no such key, so a missing
    /// translation shows on screen rather than a blank. The first lookup
    /// before the language controller's first tick makes the start-up
    /// language choice. With no controller in the scene: `code` itself.
    static std::string GetTranslatedString(const std::string& code);
};

}  // namespace pd
