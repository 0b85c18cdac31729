/*
 * Builds the installer's type description on the first call and hands out that same object
 * afterwards.
 */
#include "game/contest/DisplayInstaller.h"

namespace pd {

const TypeDescription& DisplayInstaller::StaticDescription() {
    static const TypeDescription d = Describe<DisplayInstaller>("DisplayInstaller");
    return d;
}

}  // namespace pd
