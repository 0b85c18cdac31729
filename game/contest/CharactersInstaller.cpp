/*
 * Builds the installer's type description on the first call and returns the same one afterwards.
 */
#include "game/contest/CharactersInstaller.h"

namespace pd {

const TypeDescription& CharactersInstaller::StaticDescription() {
    static const TypeDescription d = Describe<CharactersInstaller>("CharactersInstaller");
    return d;
}

}  // namespace pd
