#pragma once
// The whole game booted headless in-process, the way `paintduel --headless`
// sets it up: the content loaded and validated, the event and audio systems
// of the headless runner, an in-memory preferences store, the shared random
// generator seeded, a 720 × 1280 screen. The first scene is "Main" unless
// given ("Loading" goes through the boot loader to "Main"). Header-only:
// suites that link the game include it.
//
//   GameSession game;
//   ASSERT_TRUE(game.booted());
//   game.SetInput(&player);
//   game.Frames(600);

#include <functional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/Random.h"
#include "engine/app/SceneManager.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/EventSystem.h"
#include "game/scenes/GameBoot.h"

namespace pd::testing {

class GameSession {
public:
    static constexpr float kDeltaTime = 1.0f / 60.0f;

    /// `prepare` runs before the game boots, with the store it will read.
    explicit GameSession(std::string startScene = "Main", uint64_t seed = 1,
                         const std::function<void(MemoryPreferencesStore&)>& prepare = {}) {
        if (prepare) prepare(_prefs);
        PlayerPrefs::Use(&_prefs);
        _engine.AddSystem(&_eventSystem);
        _engine.AddSystem(&_audioSystem);
        Random::Seed(seed);
        Screen::SetSize(720, 1280);
        GameOptions options;
        options.contentDir = PD_SOURCE_CONTENT_DIR;
        options.headless = true;
        options.startScene = std::move(startScene);
        _booted = BootGame(options) == 0 && SceneManager::ApplyPendingLoad();
    }
    ~GameSession() {
        _engine.SetInputSource(nullptr);
        SceneManager::UnloadActive();
        ShutdownGame();
        PlayerPrefs::Use(nullptr);
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    bool booted() const { return _booted; }
    MemoryPreferencesStore& prefs() { return _prefs; }
    Scene* scene() const { return SceneManager::activeScene(); }
    void SetInput(InputSource* source) { _engine.SetInputSource(source); }
    void Frame() { _engine.Frame(kDeltaTime); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    /// Steps frames until `done()` holds or `limit` frames have run; true when it held.
    template <class F>
    bool FramesUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

private:
    // Declared in the order of the headless runner: the engine goes first
    // at the end, while the systems and the store still exist.
    MemoryPreferencesStore _prefs;
    EventSystem _eventSystem;
    AudioSystem _audioSystem;
    Engine _engine;
    bool _booted = false;
};

}  // namespace pd::testing
