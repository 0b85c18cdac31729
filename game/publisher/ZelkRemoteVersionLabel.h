#pragma once
// Shows the app version and the feature states once, when attached:
// "v." + version + " - " + one character per feature in list order ("1" on,
// "0" off) with "." between two: v.2.1 - 1.0.1. With no features the text
// ends after the dash and its space. Not refreshed afterwards.

#include <string>

#include "engine/scene/Component.h"
#include "game/publisher/ZelkRemoteConfig.h"

namespace pd {

class TextLabel;

class ZelkRemoteVersionLabel : public Component {
    PD_COMPONENT(ZelkRemoteVersionLabel)
public:
    /// The feature list to show. Set by the scene.
    ZelkRemoteConfig* configFile = nullptr;

    std::string GenerateConfigString() const;

protected:
    void OnAttach() override;

private:
    TextLabel* _label = nullptr;
};

}  // namespace pd
