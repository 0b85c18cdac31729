#pragma once
// The settings pop-up: opens on the settings button's request (closing is
// its close button's or the back key's business) and announces on
// RequestInputBlock whenever it opens (true) or closes (false), whatever
// caused it — the hook for blocking gameplay input while settings show.

#include "game/ui/ScreenAdapter.h"
#include "game/ui/SettingsWindowChannels.h"

namespace pd {

class SettingsWindow : public ScreenAdapter, public SettingsWindowChannels {
    PD_COMPONENT(SettingsWindow)
public:
    void OnWindowOpened();
    void OnWindowClosed();
    void OnSettingsWindowRequested();

protected:
    void OnAttach() override;
};

}  // namespace pd
