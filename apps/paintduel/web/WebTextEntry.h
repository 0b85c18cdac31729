#pragma once
// Typing into the game's text fields on a phone: a phone shows its
// keyboard only for a page's own text input, focused while the user's tap
// is being handled. So a tap that lands on one of the game's input fields
// also focuses a hidden <input> of the page (in that same tap's handler);
// what the keyboard types there is passed on as typed characters, its
// delete key as Backspace, and the input is emptied again. When the game's
// field loses the focus, the page's input does too and the keyboard goes.
// Desktop keyboards type through WebInput's key events as before (their
// characters never reach the hidden input).

#include "apps/paintduel/LiveInput.h"
#include "engine/math/Vector.h"

namespace pd {

class WebTextEntry {
public:
    /// Feeds `live` (not owned; it must outlive this object).
    explicit WebTextEntry(LiveInput& live);
    ~WebTextEntry();
    WebTextEntry(const WebTextEntry&) = delete;
    WebTextEntry& operator=(const WebTextEntry&) = delete;

    /// A tap lifted at `point` (screen pixels), called inside its handler.
    void OnTap(Vec2 point);
    /// After each frame: lets the keyboard go once the game's field is blurred.
    void Sync();

    // Called from the page's listeners.
    void HandleText(const char* utf8);
    void HandleBackspace();

private:
    LiveInput& _live;
    bool _active = false;     // the page's input has the focus
    bool _gameFocus = false;  // the game's field has taken the focus since
    int _waitedFrames = 0;
};

}  // namespace pd
