/*
 * Collects the transform paths a clip drives, merging the property bits of a repeated path so that
 * each path keeps one stable index.
 */
#include "engine/anim/AnimationClip.h"

namespace pd {

int AnimationClip::AddTargetPath(const std::string& path, unsigned properties) {
    for (size_t i = 0; i < _targetPaths.size(); ++i) {
        if (_targetPaths[i] == path) {
            _targetProperties[i] |= properties;
            return static_cast<int>(i);
        }
    }
    _targetPaths.push_back(path);
    _targetProperties.push_back(properties);
    return static_cast<int>(_targetPaths.size()) - 1;
}

}  // namespace pd
