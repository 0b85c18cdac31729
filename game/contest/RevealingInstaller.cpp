/*
 * Builds the type description on the first call and returns that same object afterwards.
 */
#include "game/contest/RevealingInstaller.h"

namespace pd {

const TypeDescription& RevealingInstaller::StaticDescription() {
    static const TypeDescription d = Describe<RevealingInstaller>("RevealingInstaller");
    return d;
}

}  // namespace pd
