#pragma once
// What the web build asks of the browser page around the canvas:
// - visibility: the hook hears when the page is hidden (another tab, the
//   phone locked, the app switcher) and shown again;
// - the back gesture: after the first user gesture a history entry is
//   pushed, so the browser's back (button, swipe) pops it instead of
//   leaving the game; each pop is reported and the entry pushed again.
//   Where a browser skips entries pushed by pages, back leaves the page as
//   usual; Escape stays the back key on a keyboard;
// - audio: the page's audio contexts are resumed on each user gesture
//   until they run (browsers start them suspended until the user acts);
// - opening an https address in a new tab or the system browser;
// - telling the page that the game has ended (Application::Quit).
// One page object per run; every hook runs on the page's only thread.

#include <functional>
#include <string>

namespace pd {

class WebPage {
public:
    WebPage();
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    /// Called with true when the page is hidden, false when shown again.
    void SetVisibilityHook(std::function<void(bool hidden)> hook) { _visibility = std::move(hook); }
    /// Called for each use of the browser's back gesture.
    void SetBackHook(std::function<void()> hook) { _back = std::move(hook); }

    /// Call from inside a user gesture's event: arms the back gesture once,
    /// and resumes audio that the browser holds back.
    void OnUserGesture();

    bool hidden() const;
    /// "running", "suspended" or "closed": the state of the page's audio;
    /// "none" without an audio context.
    static std::string AudioState();

    /// Opens `url` in a new browsing context; only https addresses (others are ignored).
    static void Open(const std::string& url);
    /// Shows the page's end-of-game note in place of the canvas.
    static void ShowEnded();

    // Called from the page's listeners.
    void HandleVisibility(bool hidden);
    void HandleBack();

private:
    std::function<void(bool)> _visibility;
    std::function<void()> _back;
    bool _backArmed = false;
};

}  // namespace pd
