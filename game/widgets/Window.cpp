#include "game/widgets/Window.h"

#include "engine/math/Mathf.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace pd {

namespace {
// Polled by every window every tick: re-read only when the store changes.
PrefsIntReader g_hudHidden(Window::kHudHiddenPrefsKey, 0);
}  // namespace

// Both channels start with the same no-op subscriber (receiver: this window).
Window::Window()
    : Opened("Window.Opened", ChannelKind::Normal, this), Closed("Window.Closed", ChannelKind::Normal, this) {}

Window::Window(const Window& other)
    : Component(other),
      Opened("Window.Opened", ChannelKind::Normal, this),
      Closed("Window.Closed", ChannelKind::Normal, this),
      openOnStart(other.openOnStart) {}

void Window::OnAttach() {
    Opened.SetOwnerObject(&gameObject());
    Closed.SetOwnerObject(&gameObject());
    _canvasGroup = GetComponent<CanvasGroup>();
    if (openOnStart) _isOpened = true;  // no flags, no Opened: it fades in from the first tick
}

void Window::Open() {
    if (_canvasGroup) {
        _canvasGroup->interactable = true;
        _canvasGroup->blocksRaycasts = true;
    }
    _isOpened = true;
    _animationTimer = 0;
    Opened.Raise();
}

void Window::Open(float delay) {
    _isOpened = true;
    _animationTimer = -_animationSpeed * delay;
}

void Window::Close() {
    if (_canvasGroup) {
        _canvasGroup->interactable = false;
        _canvasGroup->blocksRaycasts = false;
    }
    _isOpened = false;
    _animationTimer = 1;
    Closed.Raise();
}

void Window::Close(float delay) {
    Close();
    _animationTimer = _animationSpeed * delay + 1;
}

void Window::OnTick() {
    _animationTimer += Time::deltaTime() * (_isOpened ? _animationSpeed : -_animationSpeed);
    if (!_canvasGroup) return;
    _canvasGroup->alpha = Lerp(0.0f, 1.0f, _animationTimer);
    // A delayed open, or a window open from the start, becomes usable once fully visible.
    if (_isOpened && !_canvasGroup->interactable && _canvasGroup->alpha == 1.0f) {
        _canvasGroup->interactable = true;
        _canvasGroup->blocksRaycasts = true;
    }
    if (g_hudHidden.Get() == 1) _canvasGroup->alpha = 0;
}

}  // namespace pd
