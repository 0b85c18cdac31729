#include "apps/paintduel/web/WebTextEntry.h"

#include <emscripten.h>

#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "packages/text/Utf8.h"

namespace pd {

namespace {

WebTextEntry* g_entry = nullptr;

// The hidden input: off the visible page, 16 px text so that no phone
// zooms in on it, no autocorrection. Its input events report the text and
// empty it.
// clang-format off
EM_JS(void, pd_text_entry_install, (), {
    var input = document.createElement("input");
    input.id = "pd-text-entry";
    input.type = "text";
    input.autocomplete = "off";
    input.setAttribute("autocorrect", "off");
    input.setAttribute("autocapitalize", "off");
    input.setAttribute("spellcheck", "false");
    input.setAttribute("aria-hidden", "true");
    input.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;font-size:16px;border:0;padding:0";
    input.addEventListener("input", function(e) {
        if (e.inputType === "deleteContentBackward") _pd_web_text_backspace();
        var text = input.value;
        input.value = "";
        if (text.length) {
            var size = lengthBytesUTF8(text) + 1;
            var buffer = _malloc(size);
            stringToUTF8(text, buffer, size);
            _pd_web_text_input(buffer);
            _free(buffer);
        }
    });
    document.body.appendChild(input);
});

EM_JS(void, pd_text_entry_focus, (int on), {
    var input = document.getElementById("pd-text-entry");
    if (!input) return;
    if (on) input.focus({preventScroll : true});
    else input.blur();
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void pd_web_text_input(const char* utf8) {
    if (g_entry) g_entry->HandleText(utf8);
}

extern "C" EMSCRIPTEN_KEEPALIVE void pd_web_text_backspace() {
    if (g_entry) g_entry->HandleBackspace();
}

WebTextEntry::WebTextEntry(LiveInput& live) : _live(live) {
    g_entry = this;
    pd_text_entry_install();
}

WebTextEntry::~WebTextEntry() { g_entry = nullptr; }

void WebTextEntry::OnTap(Vec2 point) {
    const Scene* scene = SceneManager::activeScene();
    if (!scene) return;
    const EventSystem::UiHit hit = EventSystem::RaycastUi(*scene, point);
    const bool onField = dynamic_cast<InputField*>(hit.control) != nullptr;
    if (onField == _active) return;
    _active = onField;
    _gameFocus = false;
    _waitedFrames = 0;
    pd_text_entry_focus(onField ? 1 : 0);
}

void WebTextEntry::Sync() {
    if (!_active) return;
    // The game focuses its field a frame or two after the tap; the keyboard
    // goes when the field has had the focus and lost it (or never took it).
    constexpr int kFramesToFocus = 30;
    if (InputField::focusedField()) {
        _gameFocus = true;
        return;
    }
    if (!_gameFocus && ++_waitedFrames < kFramesToFocus) return;
    _active = false;
    pd_text_entry_focus(0);
}

void WebTextEntry::HandleText(const char* utf8) {
    std::vector<char32_t> codePoints;
    text::DecodeUtf8(utf8, codePoints);
    for (char32_t c : codePoints) _live.Push({GlfwWindow::Event::Type::Text, {}, KeyCode::None, c});
}

void WebTextEntry::HandleBackspace() { _live.Push({GlfwWindow::Event::Type::Key, {}, KeyCode::Backspace}); }

}  // namespace pd
