/*
 * Answers questions from the page's JavaScript about the running game. Install() stores pointers
 * to the canvas and the marks and defines window.paintduel, whose functions go through one helper
 * that passes a name into an exported C function and parses the JSON it returns. The exported
 * functions read the scene, clock and marks at the moment of the call, so a reply shows the
 * current state. Strings cross the border as malloc'ed copies, which the JavaScript helper frees
 * in both directions.
 */
#include "apps/paintduel/web/WebDebugHook.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/paintduel/web/WebCanvas.h"
#include "apps/paintduel/web/WebPage.h"
#include "engine/app/SceneManager.h"
#include "engine/input/ClickTargets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/TextLabel.h"
#include "game/widgets/Window.h"

namespace pd {

namespace {

// Both stay null until Install(); the exported functions test them before reading.
const WebCanvas* g_canvas = nullptr;
const WebDebugHook::Marks* g_marks = nullptr;

// Walks the active scene afresh on each call, so no window pointer is kept across scene changes;
// without an active scene the list is empty.
std::vector<const Window*> OpenWindows() {
    std::vector<const Window*> open;
    const Scene* scene = SceneManager::activeScene();
    if (!scene) return open;
    std::vector<Window*> windows;
    for (const auto& root : scene->roots()) root->GetComponentsInChildren(windows, false);
    for (const Window* w : windows)
        if (w->IsOpened()) open.push_back(w);
    return open;
}

// The copy includes the final zero byte, and ownership passes to the caller: the page frees it
// once the text is read.
char* NewCString(const std::string& text) {
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// The page side: each call passes a name (a new UTF-8 string) and takes
// the JSON reply of one of the exported calls below.
// clang-format off
EM_JS(void, pd_debug_install, (), {
    function call(fn, name) {
        // Stays 0, a null pointer, when no name is given, as for state(); pd_debug_state ignores
        // its argument.
        var argument = 0;
        if (name !== undefined) {
            var size = lengthBytesUTF8(name) + 1;
            argument = _malloc(size);
            stringToUTF8(name, argument, size);
        }
        var reply = fn(argument);
        if (argument) _free(argument);
        var text = UTF8ToString(reply);
        // UTF8ToString has already copied the text into a JavaScript string, so the C buffer can
        // go before parsing.
        _free(reply);
        return JSON.parse(text);
    }
    window.paintduel = {
        state: function() { return call(_pd_debug_state); },
        find: function(name) { return call(_pd_debug_find, String(name)); },
        text: function(name) { return call(_pd_debug_text, String(name)); }
    };
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE char* pd_debug_state(const char*) {
    nlohmann::json state;
    state["frame"] = Time::frameCount();
    state["time"] = Time::time();
    nlohmann::json windows = nlohmann::json::array();
    for (const Window* w : OpenWindows()) windows.push_back(w->gameObject().name());
    state["openWindows"] = windows;
    if (g_canvas)
        state["canvas"] = {{"width", g_canvas->width()},
                           {"height", g_canvas->height()},
                           {"cssWidth", g_canvas->cssWidth()},
                           {"cssHeight", g_canvas->cssHeight()}};
    state["audio"] = WebPage::AudioState();
    if (g_marks) {
        state["mainMs"] = g_marks->mainMs;
        state["bootedMs"] = g_marks->bootedMs;
        state["firstFrameMs"] = g_marks->firstFrameMs;
        state["firstMenuFrameMs"] = g_marks->firstMenuFrameMs;
        state["ended"] = g_marks->ended;
        state["tickMs"] = g_marks->tickMs;
        state["drawMs"] = g_marks->drawMs;
        state["drawCalls"] = g_marks->drawCalls;
    }
    // With the replace handler, invalid UTF-8 in an object's name becomes a replacement character;
    // the default handler would throw.
    return NewCString(state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

extern "C" EMSCRIPTEN_KEEPALIVE char* pd_debug_find(const char* name) {
    nlohmann::json result;
    std::string why;
    const std::optional<Vec2> at = ClickTargets::Find(name, &why);
    if (at && g_canvas) {
        // The target is found in drawing-buffer pixels from the bottom left; ToCss() turns it into
        // the position a test has to tap.
        const Vec2 css = g_canvas->ToCss(*at);
        result = {{"x", css.x}, {"y", css.y}};
    } else {
        result = {{"error", why.empty() ? std::string("not found") : why}};
    }
    return NewCString(result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

extern "C" EMSCRIPTEN_KEEPALIVE char* pd_debug_text(const char* name) {
    // Stays JSON null unless a label is found, so the page can tell a missing label from one with
    // empty text, which gives "".
    nlohmann::json result = nullptr;
    const Scene* scene = SceneManager::activeScene();
    const GameObject* object = scene ? scene->Find(name) : nullptr;
    if (const TextLabel* label = object ? object->GetComponentInChildren<TextLabel>(false) : nullptr)
        result = label->text;
    return NewCString(result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Keeps the addresses, not copies: later changes to marks show up in the next state() call.
void WebDebugHook::Install(const WebCanvas& canvas, const Marks& marks) {
    g_canvas = &canvas;
    g_marks = &marks;
    pd_debug_install();
}

bool WebDebugHook::IsWindowOpen(const char* name) {
    for (const Window* w : OpenWindows())
        if (w->gameObject().name() == name) return true;
    return false;
}

}  // namespace pd
