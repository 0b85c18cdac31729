/*
 * Drives one frame at a time over the static services, and resets those services both when an
 * engine is created and when it is destroyed.
 */
#include "engine/app/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/app/Application.h"
#include "engine/app/SceneManager.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace pd {

namespace {
void ResetServices() {
    SceneManager::Reset();
    Scheduler::Clear();
    Time::Reset();
    Input::Reset();
    Application::Reset();
}
}  // namespace

Engine::Engine() {
    assert(!_current && "Engine::Engine(): only one engine at a time");
    _current = this;
    ResetServices();
}

Engine::~Engine() {
    ResetServices();
    _current = nullptr;
}

void Engine::RemoveSystem(FrameSystem* system) {
    // Not to be called from PreTick or PostTick: erasing invalidates the iterators of the loops in
    // Frame.
    _systems.erase(std::remove(_systems.begin(), _systems.end(), system), _systems.end());
}

void Engine::Frame(float deltaTime) {
    Time::BeginFrame(deltaTime);
    // Without a source, BeginFrame gets this cleared input rather than last frame's.
    _raw.Clear();
    if (_source) _source->Poll(_raw);
    Input::BeginFrame(_raw);

    if (Scene* scene = SceneManager::activeScene()) {
        for (FrameSystem* s : _systems) s->PreTick(*scene);
        scene->RunStarts();
        scene->RunTicks();
        for (FrameSystem* s : _systems) s->PostTick(*scene);
    }
    Scheduler::RunDue();
    if (Scene* scene = SceneManager::activeScene()) scene->EndOfFrame();
    // Comes last so that the whole frame, delayed calls included, runs before the open scene is
    // replaced.
    SceneManager::ApplyPendingLoad();
}

}  // namespace pd
