#pragma once
// The frame loop and the owner of the engine's per-run state.
//
// One frame:
//   1. time advances; input is polled from the source
//   2. frame systems run their pre-tick step (pointer dispatch to UI and 3D)
//   3. before-first-tick calls of components attached since the last frame
//   4. every live component's tick, in attach order
//   5. frame systems' post-tick step, then due delayed calls and routines
//   6. end of frame: destroyed objects are detached and freed; a pending
//      scene load replaces the open scene
// Rendering, where there is a renderer, follows the frame.
//
// Constructing an Engine resets the engine's static services (time, input,
// scheduler, scene manager, application state); only one exists at a time.

#include <vector>

#include "engine/input/Input.h"

namespace pd {

class Scene;

/// An engine service that runs around the components' ticks.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void PreTick(Scene&) {}
    virtual void PostTick(Scene&) {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current() { return _current; }

    /// Not owned. nullptr: no input.
    void SetInputSource(InputSource* source) { _source = source; }
    InputSource* inputSource() const { return _source; }
    /// Not owned; run in the order added.
    void AddSystem(FrameSystem* system) { _systems.push_back(system); }
    void RemoveSystem(FrameSystem* system);

    /// Runs one frame of `deltaTime` seconds (capped by Time).
    void Frame(float deltaTime);

private:
    static inline Engine* _current = nullptr;
    InputSource* _source = nullptr;
    RawInput _raw;
    std::vector<FrameSystem*> _systems;
};

}  // namespace pd
