/*
 * Builds the installer's type description on the first call and returns that same object
 * afterwards.
 */
#include "game/localisation/TranslationInstaller.h"

namespace pd {

const TypeDescription& TranslationInstaller::StaticDescription() {
    static const TypeDescription d = Describe<TranslationInstaller>("TranslationInstaller");
    return d;
}

}  // namespace pd
