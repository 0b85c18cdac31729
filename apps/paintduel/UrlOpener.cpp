/*
 * Checks a web address, starts xdg-open on it as a child process and keeps the child's pid in
 * g_launchers, from which ReapBrowserLaunchers() later collects it without blocking.
 */
#include "apps/paintduel/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "engine/app/Log.h"

extern char** environ;

namespace pd {

namespace {
std::vector<pid_t> g_launchers;

bool Safe(const std::string& url) {
    if (url.rfind("https://", 0) != 0 || url.size() <= 8) return false;
    // Unsigned, so UTF-8 bytes from 0x80 up pass; as negative chars they would compare below 0x20
    // and be refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}
}  // namespace

bool OpenInBrowser(const std::string& url) {
    if (!Safe(url)) {
        Log::Error("OpenInBrowser: refused \"" + url + "\": only https addresses without blanks are opened");
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("OpenInBrowser: cannot start xdg-open for " + url);
        return false;
    }
    g_launchers.push_back(pid);
    return true;
}

void ReapBrowserLaunchers() {
    for (size_t i = 0; i < g_launchers.size();) {
        int status = 0;
        // 0 means still running. Otherwise the last entry takes this slot, and i stays put so that
        // entry is checked next.
        if (waitpid(g_launchers[i], &status, WNOHANG) != 0) {
            g_launchers[i] = g_launchers.back();
            g_launchers.pop_back();
        } else {
            ++i;
        }
    }
}

}  // namespace pd
