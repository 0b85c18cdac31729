#pragma once
// Base of the two components that remove their own object (with everything
// under it) before their first tick when a feature is off, or on. They look
// once; later changes of the state do nothing.

#include <string>

#include "engine/scene/Component.h"
#include "game/publisher/ZelkRemoteConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class ZelkFeatureGate : public Component, public Injectable {
public:
    /// The feature that decides. Set by the scene.
    std::string featureId;

    void DeclareInjections(Injector& injector) override { injector.Field("_remoteConfig", _remoteConfig); }

protected:
    /// `destroyWhen`: the feature state that removes the object.
    explicit ZelkFeatureGate(bool destroyWhen) : _destroyWhen(destroyWhen) {}
    ZelkFeatureGate(const ZelkFeatureGate&) = default;

    void OnStart() override;

private:
    ZelkRemoteConfig* _remoteConfig = nullptr;
    bool _destroyWhen;
};

/// Removes its object when the feature is off.
class ZelkDestroyOnFeatureDisabled : public ZelkFeatureGate {
    PD_COMPONENT(ZelkDestroyOnFeatureDisabled)
public:
    ZelkDestroyOnFeatureDisabled() : ZelkFeatureGate(false) {}
};

/// Removes its object when the feature is on.
class ZelkDestroyOnFeatureEnabled : public ZelkFeatureGate {
    PD_COMPONENT(ZelkDestroyOnFeatureEnabled)
public:
    ZelkDestroyOnFeatureEnabled() : ZelkFeatureGate(true) {}
};

}  // namespace pd
