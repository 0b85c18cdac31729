#pragma once
// The installers a scene runs at load, in order. Authored per scene so a
// designer can swap an installer (another stage list, say) without code.

#include <string>
#include <vector>

#include "engine/config/ConfigError.h"
#include "packages/di/DiContainer.h"

namespace pd {

class SceneInstallerList : public ConfigAsset {
    PD_CONFIG_ASSET(SceneInstallerList)
public:
    std::vector<Installer*> installers;

    /// Checks the list for a scene that needs one installer of each type in
    /// `required` (type names, "InputInstaller"): an empty list, a required
    /// type that is not listed, and a type listed more than once (the same
    /// asset twice, or two assets of one type: the second would replace the
    /// first's registration) are problems at this file's "installers".
    /// Returns false when there is any.
    bool CheckFor(const std::vector<std::string>& required, ConfigErrors& errors) const;
};

}  // namespace pd
