#pragma once
// Application-wide control: frame rate, multi-touch, quitting, opening web
// addresses, version and system language.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/SystemLanguage.h"

namespace pd {

class Application {
public:
    static int targetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    static void SetMultiTouchEnabled(bool on);

    /// Asks the frame loop to stop after the current frame.
    static void Quit(int exitCode = 0);
    static bool quitRequested() { return _quit; }
    static int exitCode() { return _exitCode; }

    /// Opens a web address through the platform hook. Only https addresses
    /// are passed on; anything else is refused with an error line. Returns
    /// whether the address was passed on.
    static bool OpenURL(const std::string& url);
    /// The platform's way to open an address (browser, window.open, …).
    /// Headless runs leave it unset; the address is then only recorded.
    static void SetOpenURLHook(std::function<void(const std::string&)> hook) { _openHook = std::move(hook); }
    static const std::vector<std::string>& openedURLs() { return _opened; }

    /// Version string of the build ("0.1.0"), unless set (tests).
    static const std::string& version();
    static void SetVersion(std::string v) { _version = std::move(v); }
    /// The device's language as the platform reports it, asked once per run
    /// (PlatformLanguage.h: the locale environment on the desktop and
    /// headless, navigator.language in the browser); Unknown when it tells none.
    static SystemLanguage systemLanguage();
    /// Replaces what the platform reports, until Reset() (tests).
    static void SetSystemLanguage(SystemLanguage language) { _language = language; }

    static void Reset();

private:
    static inline int _targetFrameRate = -1;
    static inline bool _quit = false;
    static inline int _exitCode = 0;
    static inline std::function<void(const std::string&)> _openHook;
    static inline std::vector<std::string> _opened;
    static inline std::optional<SystemLanguage> _language;
    static inline std::string _version;
};

}  // namespace pd
