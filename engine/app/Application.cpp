/*
 * Keeps application-wide state in static members, which Reset returns to their starting values;
 * the multi-touch switch is passed on to Input instead.
 */
#include "engine/app/Application.h"

#include "engine/app/Log.h"
#include "engine/app/PlatformLanguage.h"
#include "engine/input/Input.h"

#ifndef PD_VERSION
#define PD_VERSION "0.0.0"
#endif

namespace pd {

void Application::SetMultiTouchEnabled(bool on) { Input::SetMultiTouchEnabled(on); }

void Application::Quit(int exitCode) {
    // The first request wins: Quit(2) followed by Quit(0) keeps exit code 2.
    if (!_quit) _exitCode = exitCode;
    _quit = true;
}

bool Application::OpenURL(const std::string& url) {
    // More than 8 characters means something must follow the scheme; the match is case-sensitive.
    bool https = url.rfind("https://", 0) == 0 && url.size() > 8;
    // The unsigned cast keeps UTF-8 bytes from 0x80 up from comparing as negative and being
    // refused along with spaces and control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == '"' || c == '\'' || c == '`' || c == '\\') https = false;
    if (!https) {
        Log::Error("Application.OpenURL refused an address that is not a plain https address: " + url);
        return false;
    }
    _opened.push_back(url);
    Log::Info("Application.OpenURL " + url);
    if (_openHook) _openHook(url);
    return true;
}

const std::string& Application::version() {
    static const std::string build = PD_VERSION;
    return _version.empty() ? build : _version;
}

SystemLanguage Application::systemLanguage() {
    if (!_language) _language = PlatformSystemLanguage();
    return *_language;
}

void Application::Reset() {
    _targetFrameRate = -1;
    _quit = false;
    _exitCode = 0;
    _opened.clear();
    _openHook = nullptr;
    _language.reset();
    _version.clear();
}

}  // namespace pd
