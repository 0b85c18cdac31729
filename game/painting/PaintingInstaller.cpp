/*
 * Supplies the installer's type description, built once and then shared.
 */
#include "game/painting/PaintingInstaller.h"

namespace pd {

const TypeDescription& PaintingInstaller::StaticDescription() {
    static const TypeDescription d = Describe<PaintingInstaller>("PaintingInstaller");
    return d;
}

}  // namespace pd
