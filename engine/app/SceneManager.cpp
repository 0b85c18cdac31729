/*
 * Replaces the open scene in two steps: LoadScene just records a name, the latest request winning,
 * and ApplyPendingLoad later unloads the old scene, builds the new one and makes it live.
 */
#include "engine/app/SceneManager.h"

#include "engine/app/Application.h"
#include "engine/app/Log.h"

namespace pd {

void SceneManager::Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("SceneManager.LoadScene: no scene named \"" + name + "\"");
        return;
    }
    _pending = name;
}

bool SceneManager::ApplyPendingLoad() {
    if (_pending.empty()) return false;
    std::string name;
    // Emptied before the builder runs, so a load the builder asks for stays queued for the next
    // call.
    name.swap(_pending);
    UnloadActive();
    auto scene = std::make_unique<Scene>(name);
    if (!_builders[name](*scene)) {
        Log::Error("SceneManager: scene \"" + name + "\" could not be set up");
        Application::Quit(3);
        return true;
    }
    _active = std::move(scene);
    _active->GoLive();
    return true;
}

void SceneManager::Adopt(std::unique_ptr<Scene> scene) {
    UnloadActive();
    _active = std::move(scene);
}

void SceneManager::UnloadActive() {
    // Unload runs while activeScene() still returns this scene.
    if (_active) _active->Unload();
    _active.reset();
}

void SceneManager::Reset() {
    UnloadActive();
    _builders.clear();
    _pending.clear();
}

}  // namespace pd
