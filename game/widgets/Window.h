#pragma once
// A screen or pop-up: a UI group that fades in when opened and out when
// closed (1/3 s), announcing both on its own two channels.
//
// Open():  interactable and blocking at once, fade from alpha 0, raise Opened.
// Close(): not interactable nor blocking at once, fade from alpha 1, raise Closed.
// Open(d) / Close(d): the fade starts d seconds later (Close(d) still raises
// Closed at once); a delayed open becomes usable when its alpha reaches 1.
// Neither checks the current state: reopening restarts the fade and raises
// Opened again; closing a closed window makes it reappear almost opaque
// and fade out again. With preference "HUD_Hidden" = 1 every window is
// invisible (alpha 0) but keeps its input flags.

#include "engine/core/Channel.h"
#include "engine/scene/Component.h"

namespace pd {

class CanvasGroup;

class Window : public Component {
    PD_COMPONENT(Window)
public:
    Window();
    Window(const Window& other);

    /// Raised by the immediate open. Per window; shares one no-op subscriber with Closed.
    Channel<> Opened;
    /// Raised by the immediate close (which also begins a delayed close).
    Channel<> Closed;

    /// The window counts as open from the start (it fades in from its first tick).
    bool openOnStart = false;

    void Open();
    void Open(float delay);
    void Close();
    void Close(float delay);
    bool IsOpened() const { return _isOpened; }

    float animationTimer() const { return _animationTimer; }
    CanvasGroup* canvasGroup() const { return _canvasGroup; }

    static constexpr const char* kHudHiddenPrefsKey = "HUD_Hidden";

protected:
    void OnAttach() override;
    void OnTick() override;

private:
    static constexpr float _animationSpeed = 3.0f;

    CanvasGroup* _canvasGroup = nullptr;
    bool _isOpened = false;
    float _animationTimer = 0;
};

}  // namespace pd
