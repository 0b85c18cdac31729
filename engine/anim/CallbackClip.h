#pragma once
// A clip whose motion is written in code: a function of the animator's
// object and the normalized time (0 at the start, 1 at length(); a looping
// clip stays below 1). Suits motion that is simpler to compute than to key:
// a curtain's halves sliding apart, a tube being squeezed, a wave.
//
//   auto squeeze = std::make_shared<CallbackClip>("Squeeze", 0.6f,
//       [](GameObject& root, float t) { ... }, false, std::vector<std::string>{"Tubes"});
//
// The function should set absolute poses from `t` (not step from the current
// pose), so that sampling is repeatable and blending works. It runs in the
// animator's tick and should not allocate. List in `blendPaths` the
// transforms it moves so that transitions into this clip cross-fade their
// whole local pose; motion of unlisted transforms starts without a
// cross-fade.

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace pd {

class CallbackClip : public AnimationClip {
public:
    using Function = std::function<void(GameObject& root, float normalizedTime)>;

    CallbackClip(std::string name, float length, Function fn, bool loop = false,
                 std::vector<std::string> blendPaths = {});

    float length() const override { return _length; }
    void Sample(GameObject& root, std::span<Transform* const> targets, float seconds,
                float normalizedTime) const override;

private:
    float _length;
    Function _fn;
};

}  // namespace pd
