#pragma once
// Application-wide control: frame rate, multi-touch, quitting, opening web
// addresses, version and system language.

#include <functional>
#include <string>
#include <vector>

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
    /// The system language as a lowercase tag with a hyphen ("en-us"),
    /// from LC_ALL, LC_MESSAGES or LANG; "en-us" when unknown. Settable for tests.
    static const std::string& systemLanguage();
    static void SetSystemLanguage(std::string tag) { _language = std::move(tag); }
    /// Turns a locale name such as "de_DE.UTF-8" into "de-de"; "" for "C"/"POSIX".
    static std::string LanguageTagFromLocale(const std::string& locale);

    static void Reset();

private:
    static inline int _targetFrameRate = -1;
    static inline bool _quit = false;
    static inline int _exitCode = 0;
    static inline std::function<void(const std::string&)> _openHook;
    static inline std::vector<std::string> _opened;
    static inline std::string _language;
    static inline std::string _version;
};

}  // namespace pd
