/*
 * Connects the game to the page around it: visibility, the back gesture, audio, opening addresses
 * and the end note. Browser callbacks arrive as plain functions and reach the object through
 * g_page, which the constructor sets and the destructor clears, so one WebPage is served at a
 * time. OnUserGesture() has to be called from inside an input handler, since browsers may refuse
 * to start audio elsewhere. Visibility changes and back presses are passed on to the hooks, if
 * set.
 */
#include "apps/paintduel/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>

namespace pd {

namespace {

WebPage* g_page = nullptr;

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (g_page) g_page->HandleVisibility(e->hidden != 0);
    return EM_FALSE;
}

// clang-format off
EM_JS(void, pd_page_arm_back, (), {
    try {
        // Adds a history entry for the back gesture to use up, so that going back stays on this
        // page.
        history.pushState({paintduel : 1}, "");
        window.addEventListener(
            "popstate", function() {
                // The gesture has just consumed the entry; pushing a new one lets the next back
                // press arrive here too.
                history.pushState({paintduel : 1}, "");
                _pd_web_back_pressed();
            });
    } catch (e) {
    }
});
// clang-format on

// The audio contexts of Emscripten's OpenAL, resumed while a gesture allows it.
// clang-format off
EM_JS(void, pd_page_resume_audio, (), {
    if (typeof AL === "undefined" || !AL.contexts || AL.paused) return;
    for (var id in AL.contexts) {
        var ctx = AL.contexts[id] && AL.contexts[id].audioCtx;
        // Only suspended contexts are resumed, so repeated gestures do nothing to running ones.
        if (ctx && ctx.state === "suspended") ctx.resume();
    }
});
// clang-format on

// clang-format off
EM_JS(char*, pd_page_audio_state, (), {
    var state = "none";
    if (typeof AL !== "undefined" && AL.contexts)
        for (var id in AL.contexts)
            if (AL.contexts[id] && AL.contexts[id].audioCtx) state = AL.contexts[id].audioCtx.state;
    var size = lengthBytesUTF8(state) + 1;
    var out = _malloc(size);
    stringToUTF8(state, out, size);
    return out;
});
// clang-format on

// clang-format off
EM_JS(void, pd_page_open, (const char* url), {
    var address = UTF8ToString(url);
    if (address.lastIndexOf("https://", 0) != 0) return;
    try {
        // With "noopener" the new page gets no handle on this one.
        window.open(address, "_blank", "noopener");
    } catch (e) {
    }
});
// clang-format on

// clang-format off
EM_JS(void, pd_page_show_ended, (), {
    var note = document.getElementById("ended");
    if (note) note.hidden = false;
});
// clang-format on

std::string TakeString(char* text) {
    // Takes ownership of the malloc'ed text; null gives an empty string, and free accepts null.
    std::string s = text ? text : "";
    std::free(text);
    return s;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void pd_web_back_pressed() {
    // The page's popstate listener is not removed with the WebPage, so a back press after its
    // destruction must find null here.
    if (g_page) g_page->HandleBack();
}

WebPage::WebPage() {
    g_page = this;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibility);
}

WebPage::~WebPage() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    g_page = nullptr;
}

void WebPage::OnUserGesture() {
    if (!_backArmed) {
        // Arms once: a second call would add another listener, and each back gesture would then be
        // reported twice.
        _backArmed = true;
        pd_page_arm_back();
    }
    // Runs on each gesture, not just the first, because a context may be created or suspended
    // later.
    pd_page_resume_audio();
}

bool WebPage::hidden() const {
    EmscriptenVisibilityChangeEvent state{};
    // If the query fails, the page counts as visible.
    return emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS && state.hidden;
}

std::string WebPage::AudioState() { return TakeString(pd_page_audio_state()); }

void WebPage::Open(const std::string& url) { pd_page_open(url.c_str()); }

void WebPage::ShowEnded() { pd_page_show_ended(); }

void WebPage::HandleVisibility(bool hidden) {
    if (_visibility) _visibility(hidden);
}

void WebPage::HandleBack() {
    if (_back) _back();
}

}  // namespace pd
