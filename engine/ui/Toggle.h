#pragma once
// An on/off switch. A tap flips it and notifies the listeners with the new
// value; the optional checkmark image is shown (enabled) exactly while on.

#include "engine/core/Channel.h"
#include "engine/ui/Selectable.h"

namespace pd {

class Toggle : public Selectable {
    PD_COMPONENT(Toggle)
public:
    Toggle() = default;
    /// A copy has the authored fields and no listeners.
    Toggle(const Toggle& o) : Selectable(o), isOn(o.isOn), checkmark(o.checkmark) {}

    /// The value. Default false. At run time change it through SetIsOn() or
    /// SetIsOnWithoutNotify() so the checkmark follows at once (a direct
    /// write shows on the checkmark at the toggle's next tick).
    bool isOn = false;
    /// Enabled while on, disabled while off; may be nullptr.
    Image* checkmark = nullptr;
    /// Raised with the new value whenever a tap or SetIsOn() changes it.
    Listeners<bool> onValueChanged;

    /// Sets the value; notifies only when it changes.
    void SetIsOn(bool on);
    /// Sets the value without notifying.
    void SetIsOnWithoutNotify(bool on);

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnAttach() override { SyncCheckmark(); }
    void OnTick() override { SyncCheckmark(); }
    void OnTapped() override { SetIsOn(!isOn); }

private:
    void SyncCheckmark();
};

}  // namespace pd
