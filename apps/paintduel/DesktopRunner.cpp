#include "apps/paintduel/DesktopRunner.h"

namespace pd {

// No window backend is built yet; the windowed run replaces this body.
std::optional<int> RunDesktop(const RunOptions&) { return std::nullopt; }

}  // namespace pd
