#pragma once
// A piece of motion that an Animator state plays: it poses transforms below
// the animator's object as a function of the time spent in the state.
//
// Clips are immutable once an animator has bound them and are shared by
// every animator (and every copy of a template) that plays them. A clip
// names the transforms it moves by path, relative to the animator's object
// ("" is that object itself, "Left/Handle" is the child "Handle" of its
// child "Left"); each animator resolves the paths against its own subtree,
// so one clip serves every copy of a template.

#include <span>
#include <string>
#include <vector>

#include "engine/scene/SceneFwd.h"

namespace pd {

/// The parts of a transform's local pose a clip can drive.
enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };

/// Bit sets of AnimatedProperty.
constexpr unsigned PropertyBit(AnimatedProperty p) { return 1u << static_cast<unsigned>(p); }
inline constexpr unsigned kAllProperties = 7u;

class AnimationClip {
public:
    virtual ~AnimationClip() = default;
    AnimationClip(const AnimationClip&) = delete;
    AnimationClip& operator=(const AnimationClip&) = delete;

    const std::string& name() const { return _name; }
    /// A looping clip wraps its time at length(); one that does not loop
    /// holds its last pose from length() on.
    bool loop() const { return _loop; }
    /// Seconds; 0 for a clip without duration (a fixed pose).
    virtual float length() const = 0;

    /// Paths of the transforms this clip moves, without repeats, in the order
    /// Sample() receives them, and per path the PropertyBit()s it drives.
    /// Transitions cross-fade exactly these properties of these transforms.
    const std::vector<std::string>& targetPaths() const { return _targetPaths; }
    const std::vector<unsigned>& targetProperties() const { return _targetProperties; }

    /// Poses the targets for `seconds` into the clip (already wrapped or
    /// clamped to [0, length()]); `normalizedTime` is seconds / length()
    /// (1 for a clip of length 0). `targets[i]` is the transform of
    /// targetPaths()[i] under `root`, or nullptr when it is missing; a missing
    /// target is skipped. Called by the Animator in its tick; must not
    /// allocate.
    virtual void Sample(GameObject& root, std::span<Transform* const> targets, float seconds,
                        float normalizedTime) const = 0;
    /// Whether sampling again at the same time, with the targets' local poses
    /// exactly as this clip's last sample left them, writes those very poses
    /// again and does nothing else. An animator holding a pose (a clip at its
    /// end, a frozen speed) then skips the repeat. Default false.
    virtual bool SampleIsRepeatable() const { return false; }

protected:
    AnimationClip(std::string name, bool loop) : _name(std::move(name)), _loop(loop) {}
    /// Index of `path` in targetPaths(), adding it when new; `properties`
    /// joins the path's property bits.
    int AddTargetPath(const std::string& path, unsigned properties);

private:
    std::string _name;
    bool _loop;
    std::vector<std::string> _targetPaths;
    std::vector<unsigned> _targetProperties;
};

}  // namespace pd
