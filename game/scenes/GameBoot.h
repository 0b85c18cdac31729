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
    bool headless = true;
    /// Called after the game has registered its resource loaders and before
    /// any content loads: a runner may replace one (the web build paints the
    /// opponent paintings instead of reading their files). Empty: none.
    std::function<void(ResourceLoaders&)> adjustResourceLoaders;
};

/// Loads and validates the content, registers the scenes and asks for the
/// first one (loaded at the end of the first frame, or at once by the
/// caller through SceneManager::ApplyPendingLoad()). Returns 0, or 3 after
/// logging one message per content problem.
int BootGame(const GameOptions& options);

/// Releases what BootGame loaded (content assets, templates).
void ShutdownGame();

}  // namespace pd
