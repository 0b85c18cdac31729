/*
 * Forwards each sample to a stored function as root object and normalized time, ignoring targets
 * and seconds.
 */
#include "engine/anim/CallbackClip.h"

#include <algorithm>

namespace pd {

CallbackClip::CallbackClip(std::string name, float length, Function fn, bool loop, std::vector<std::string> blendPaths)
    : AnimationClip(std::move(name), loop), _length(std::max(0.0f, length)), _fn(std::move(fn)) {
    for (const std::string& p : blendPaths) AddTargetPath(p, kAllProperties);
}

void CallbackClip::Sample(GameObject& root, std::span<Transform* const>, float, float normalizedTime) const {
    // An empty function is skipped, since calling it would throw.
    if (_fn) _fn(root, normalizedTime);
}

}  // namespace pd
