/*
 * Builds the installer's type description on the first call and returns the same one afterwards.
 */
#include "game/camera/CameraInstaller.h"

namespace pd {

const TypeDescription& CameraInstaller::StaticDescription() {
    static const TypeDescription d = Describe<CameraInstaller>("CameraInstaller");
    return d;
}

}  // namespace pd
