#pragma once
// Where the device's language comes from on each platform: the locale
// environment on the desktop and headless (PlatformLanguageEnvironment.cpp),
// navigator.language in the browser (PlatformLanguageWeb.cpp). CMake picks
// the one source; Application::systemLanguage() asks it once.

#include "engine/app/SystemLanguage.h"

namespace pd {

SystemLanguage PlatformSystemLanguage();

}  // namespace pd
