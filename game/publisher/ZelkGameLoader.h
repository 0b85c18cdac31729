#pragma once
// Replaces the loading scene with the game scene: before its first tick,
// or, with waitForRemoteConfiguration, when the feature flags are resolved
// (RemoteConfigLoaded, whatever it reports: a time-out or an override leads
// on just as remote values do). It asks for the load once; the game scene is
// never reloaded.
//
// It must be attached before the remote-configuration controller, whose
// first check can resolve inside its own attach step.

#include <string>

#include "engine/scene/Component.h"

namespace pd {

class ZelkGameLoader : public Component {
    PD_COMPONENT(ZelkGameLoader)
public:
    /// Load the game scene only after RemoteConfigLoaded. Default false.
    bool waitForRemoteConfiguration = false;
    /// The scene to load. Default "Main".
    std::string sceneNameToLoad = "Main";

    void OnRemoteConfigLoaded(bool success);

    bool loadRequested() const { return _loadRequested; }

protected:
    void OnAttach() override;
    void OnStart() override;

private:
    void Load();
    bool _loadRequested = false;
};

}  // namespace pd
