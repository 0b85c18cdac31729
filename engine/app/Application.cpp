#include "engine/app/Application.h"

#include <cctype>
#include <cstdlib>

#include "engine/app/Log.h"
#include "engine/input/Input.h"

#ifndef PD_VERSION
#define PD_VERSION "0.0.0"
#endif

namespace pd {

void Application::SetMultiTouchEnabled(bool on) { Input::SetMultiTouchEnabled(on); }

void Application::Quit(int exitCode) {
    if (!_quit) _exitCode = exitCode;
    _quit = true;
}

bool Application::OpenURL(const std::string& url) {
    bool https = url.rfind("https://", 0) == 0 && url.size() > 8;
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

std::string Application::LanguageTagFromLocale(const std::string& locale) {
    std::string tag;
    for (char c : locale) {
        if (c == '.' || c == '@') break;
        tag += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (tag == "c" || tag == "posix") return "";
    return tag;
}

const std::string& Application::systemLanguage() {
    if (_language.empty()) {
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(var);
            if (v && *v) {
                _language = LanguageTagFromLocale(v);
                if (!_language.empty()) break;
            }
        }
        if (_language.empty()) _language = "en-us";
    }
    return _language;
}

void Application::Reset() {
    _targetFrameRate = -1;
    _quit = false;
    _exitCode = 0;
    _opened.clear();
    _openHook = nullptr;
    _language.clear();
    _version.clear();
}

}  // namespace pd
