#pragma once
// The publisher's parts of the scene "Main": the analytics and ads
// controllers, the settings window's version label and legal links, the
// stage-finished window's rewarded-video offers, and which feature flag
// gates which object (the skip button behind "skipButton", the offers
// behind "rewardedVideo", the developer corner and the inspector behind
// "devtools").

#include "engine/config/ConfigError.h"
#include "engine/scene/Scene.h"
#include "game/scenes/MainSceneObjects.h"

namespace pd {

class ZelkRemoteConfig;

void BuildMainPublisher(Scene& scene, MainSceneObjects& o);

/// The gates' features and the version label's feature list. A gate whose
/// feature the list lacks is a problem reported against the list's file
/// (the object would vanish for good). Returns false when there is one.
bool WireMainPublisher(const MainSceneObjects& o, ZelkRemoteConfig& features, ConfigErrors& errors);

}  // namespace pd
