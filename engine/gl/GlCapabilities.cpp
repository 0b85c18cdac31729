/*
 * Judges from the driver's renderer string whether drawing runs on the CPU, and picks the default
 * sample count from that.
 */
#include "engine/gl/GlCapabilities.h"

#include <cstdlib>
#include <cstring>

#include "engine/gl/Gl.h"

namespace pd {

bool IsSoftwareRenderer() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer) return false;
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
        if (std::strstr(renderer, name)) return true;
    return false;
}

int PreferredSamples() {
    if (const char* env = std::getenv("PD_MSAA"); env && *env) {
        char* end = nullptr;
        const long n = std::strtol(env, &end, 10);
        // The whole text must be a number in range: "8" gives 8, while "8x" and "32" fall through
        // to the driver-based default.
        if (end && *end == '\0' && n >= 0 && n <= 16) return static_cast<int>(n);
    }
    return IsSoftwareRenderer() ? 0 : 4;
}

}  // namespace pd
