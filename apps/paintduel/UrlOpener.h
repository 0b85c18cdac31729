#pragma once
// Opens a web address in the desktop's browser: `xdg-open URL`, started
// directly (never through a shell), only for https addresses without blanks
// or control characters. Returns whether the browser was started.

#include <string>

namespace pd {

bool OpenInBrowser(const std::string& url);
/// Collects browser launchers that have exited (call now and then).
void ReapBrowserLaunchers();

}  // namespace pd
