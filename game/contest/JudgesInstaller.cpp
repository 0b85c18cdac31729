/*
 * Builds the type description once, on the first call, and reuses it afterwards.
 */
#include "game/contest/JudgesInstaller.h"

namespace pd {

const TypeDescription& JudgesInstaller::StaticDescription() {
    static const TypeDescription d = Describe<JudgesInstaller>("JudgesInstaller");
    return d;
}

}  // namespace pd
