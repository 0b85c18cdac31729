#pragma once
// Resolves the feature states of this launch, in the loading scene. It waits
// for the publisher SDK's remote values, at most about four seconds, then
// writes each feature's state from the remote value of the key equal to its
// id (keeping the built-in state where there is none) and announces on
// RemoteConfigLoaded that the game may go on.
//
// When attached:
// - with the preference "overrideTestGroup" (a string): its cells, cut at
//   ';', give the states in list order ("1" on, anything else off); a
//   feature without a cell is off, and one warning says so. The SDK is never
//   asked; RemoteConfigLoaded(false) follows before the first tick.
// - otherwise: the time-out check runs at once and then once a second, with
//   4, 3, 2, 1 and 0 seconds remaining. A check that finds the fetch complete
//   resolves by remote; the check with 0 remaining that does not resolves by
//   time-out (built-in states, or what the SDK holds by then) and raises
//   RemoteConfigLoaded(false). The SDK's fetch-completed event, subscribed
//   after the first check, resolves by remote whatever it reports and raises
//   RemoteConfigLoaded(true). Only the first resolution counts, and the checks
//   stop once the states are resolved.
// Every step writes its log line word for word (RemoteConfig: …).

#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/publisher/ZelkRemoteConfig.h"
#include "game/publisher/ZelkRemoteConfigControllerChannels.h"

namespace pd {

class ZelkRemoteConfigController : public Component, public ZelkRemoteConfigControllerChannels {
    PD_COMPONENT(ZelkRemoteConfigController)
public:
    /// Fixed feature states that replace the remote values; read, never written.
    static constexpr const char* kOverridePrefsKey = "overrideTestGroup";

    /// The asset to update. Set by the scene.
    ZelkRemoteConfig* remoteConfigFile = nullptr;

    /// Handler of the SDK's fetch-completed event; also called by the time-out check.
    void OnRemoteConfigReady(bool isReady);
    /// Writes the remote (or default) state of every feature.
    void ApplyRemoteConfiguration();
    /// The remote value of `key` read as a boolean, or `defaultVal`.
    bool GetBool(const std::string& key, bool defaultVal);
    /// The time-out check, started with 4 seconds remaining.
    Routine CheckTimeOut(float remainingTime);

    bool resolved() const { return _resolved; }
    bool overridden() const { return _overridden; }

protected:
    void OnAttach() override;
    /// Raises RemoteConfigLoaded(false) on the override path.
    void OnStart() override;

private:
    /// Reads the override into the states; false when there is none to use.
    bool ApplyOverride();

    static constexpr float _timeoutInSeconds = 4.0f;
    bool _resolved = false;
    bool _overridden = false;
};

}  // namespace pd
