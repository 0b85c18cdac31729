#pragma once
// Start-up of the game: content, scenes and the first scene load.

#include <functional>
#include <string>

namespace pd {

class ResourceLoaders;

struct GameOptions {
    std::string contentDir;        ///< the content folder (config, translations, art)
    std::string remoteConfigPath;  ///< --remote-config FILE, or empty
    std::string analyticsPath;     ///< --analytics FILE, or empty
    /// The first scene: "Loading" (which goes on to "Main"), "Main" for
    /// tests, or empty for none (tests that build a scene themselves).
    std::string startScene = "Loading";
    bool headless = true;
    /// Called after the game has registered its resource loaders and before
    /// any content loads: a runner may replace one (the web build paints the
    /// opponent paintings instead of reading their files). Empty: none.
    std::function<void(ResourceLoaders&)> adjustResourceLoaders;
};

/// Starts the game:
///   1. the --remote-config file must be a well-formed settings file
///      (packages/publisher_sdk/PublisherSdkSettings.h) and the --analytics
///      file writable: else exit code 2, one message per problem;
///   2. loads and validates the content: the config assets, the assets the
///      scenes need by name and their installer list, and the SDK's
///      settings in content/sdk.json: else exit code 3, one message per
///      problem (file, place, problem);
///   3. sets the SDK stand-in up with content/sdk.json and the
///      --remote-config file over it, adds its pump to the engine
///      (Engine::Current()), and sends analytics to the --analytics file;
///   4. registers the scenes "Loading" and "Main" and asks for the first one
///      (loaded at the end of the first frame, or at once by the caller
///      through SceneManager::ApplyPendingLoad()); a start scene of another
///      name is a usage error (2).
/// Returns 0 or the exit code, after logging the problems as errors.
int BootGame(const GameOptions& options);

/// Releases what BootGame loaded and installed (content assets, templates,
/// the SDK's state, its pump and the analytics file).
void ShutdownGame();

}  // namespace pd
