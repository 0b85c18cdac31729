/*
 * Picks the system language from environment variables by lending std::getenv to
 * SystemLanguageFromEnvironment.
 */
#include <cstdlib>

#include "engine/app/PlatformLanguage.h"

namespace pd {

SystemLanguage PlatformSystemLanguage() {
    return SystemLanguageFromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace pd
