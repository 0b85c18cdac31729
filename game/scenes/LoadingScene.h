#pragma once
// The scene "Loading", the first of every run: a branded loading screen
// while the publisher SDK starts and the feature flags are resolved, then
// the game scene replaces it.
//
// Attach order (the comments in LoadingScene.cpp say why):
//   1. ZelkInitializer             the SDK's set-up, before any SDK call
//   2. ZelkGameLoader              subscribed before the controller's first
//                                  check, which can resolve at once
//   3. ZelkRemoteConfigController  resolves the flags, at most ~4 s
//   4. the screen's UI

#include <string>

#include "engine/scene/Scene.h"

namespace pd {

class AssetDatabase;

/// The feature list the loading scene resolves (a ZelkRemoteConfig asset).
inline constexpr const char* kRemoteConfigAssetName = "ZelkRemoteConfig";

/// Builds the scene; the loader waits for the flags and then loads "Main".
/// Returns false after logging a set-up error.
bool BuildLoadingScene(Scene& scene, AssetDatabase& assets, const std::string& layoutFile);

}  // namespace pd
