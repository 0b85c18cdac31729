#pragma once
// Scenes registered by name as builder functions, loaded in single mode:
// a load asked for during a frame happens at the end of that frame. Every
// object of the open scene is detached and freed, then the new scene is
// built and goes live (its components attached in the order the builder
// added them).

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene/Scene.h"

namespace pd {

class SceneManager {
public:
    /// Fills a fresh scene. Returns false on a set-up error, which the
    /// builder has logged; the load is then abandoned and the application
    /// quits with exit code 3.
    using Builder = std::function<bool(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name) { return _builders.count(name) != 0; }
    /// Asks for `name` to replace the open scene at the end of the frame.
    static void LoadScene(const std::string& name);
    static Scene* activeScene() { return _active.get(); }
    /// Makes `scene` the open scene as it is (live or still being built),
    /// unloading the previous one. For tools and tests that build by hand.
    static void Adopt(std::unique_ptr<Scene> scene);

    // Frame loop side.
    /// Performs a pending load; returns whether one happened.
    static bool ApplyPendingLoad();
    static void UnloadActive();
    static void Reset();

private:
    static inline std::unordered_map<std::string, Builder> _builders;
    static inline std::unique_ptr<Scene> _active;
    static inline std::string _pending;
};

}  // namespace pd
