/*
 * The first tick and the RemoteConfigLoaded handler both lead to one guarded Load;
 * waitForRemoteConfiguration decides which of them acts, and the other does nothing.
 */
#include "game/publisher/ZelkGameLoader.h"

#include "engine/app/SceneManager.h"
#include "game/publisher/ZelkRemoteConfigControllerChannels.h"

namespace pd {

void ZelkGameLoader::OnAttach() {
    subscriptions().Add<&ZelkGameLoader::OnRemoteConfigLoaded>(ZelkRemoteConfigControllerChannels::RemoteConfigLoaded,
                                                               this);
}

void ZelkGameLoader::OnStart() {
    if (!waitForRemoteConfiguration) Load();
}

void ZelkGameLoader::OnRemoteConfigLoaded(bool) {
    if (waitForRemoteConfiguration) Load();
}

void ZelkGameLoader::Load() {
    // A repeated RemoteConfigLoaded ends here, before it can request the scene again.
    if (_loadRequested) return;
    _loadRequested = true;
    SceneManager::LoadScene(sceneNameToLoad);
}

}  // namespace pd
