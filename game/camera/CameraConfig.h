#pragma once
// Every framing of the camera rig, found by its state id. The map from id
// to framing is built from `cameraStates` on the first lookup and never
// rebuilt, so ids edited later (the config inspector) are not seen.
// Content validation refuses two framings with one id; a list made in code
// with a repeated id keeps the first and logs the others once, when the
// map is built.

#include <map>
#include <string>
#include <vector>

#include "engine/config/ConfigAsset.h"
#include "game/camera/CameraStateConfig.h"

namespace pd {

class CameraConfig : public ConfigAsset {
    PD_CONFIG_ASSET(CameraConfig)
public:
    /// All framings; their stateIds must be distinct.
    std::vector<CameraStateConfig*> cameraStates;
    /// Width / height of the narrowest screen that still sees the framings
    /// whole: on a narrower (taller) screen the camera widens its vertical
    /// view to keep the width. Default 9:16; 0 keeps the vertical view.
    float narrowestAspect = 9.0f / 16.0f;

    /// The framing with that id; none after logging
    /// "[CAMERA] Missing camera state of id: <id>. Please add a config file
    /// of that state before trying to use it." as an error.
    CameraStateConfig* GetCameraForState(const std::string& stateId);

private:
    void BuildDictionary();

    std::map<std::string, CameraStateConfig*> _statesDictionary;
    bool _dictionaryBuilt = false;
};

}  // namespace pd
