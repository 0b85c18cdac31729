#include "game/publisher/ZelkFeatureGate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace pd {

void ZelkFeatureGate::OnStart() {
    // Injection fills the list before any first tick; without one (an object
    // made later from a template) the feature counts as off.
    const bool enabled = _remoteConfig && _remoteConfig->IsFeatureEnabled(featureId);
    if (enabled == _destroyWhen) Destroy(&gameObject());
}

}  // namespace pd
