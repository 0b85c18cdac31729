#pragma once
// The whole game booted headless in-process, the way `paintduel --headless`
// sets it up: the content loaded and validated, the event and audio systems
// of the headless runner, an in-memory preferences store, the shared random
// generator seeded, a 720 × 1280 screen. The first scene is "Main" unless
// given ("Loading" goes through the boot loader to "Main"). A thin test face
// of the runners' own session (suites link pd_paintduel_session).
//
//   GameSession game;
//   ASSERT_TRUE(game.booted());
//   game.SetInput(&player);
//   game.Frames(600);

#include <functional>
#include <optional>
#include <string>

#include "apps/paintduel/GameSession.h"
#include "engine/app/SceneManager.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/scenes/GameBoot.h"

namespace pd::testing {

class GameSession {
public:
    static constexpr float kDeltaTime = 1.0f / 60.0f;

    /// `prepare` runs before the game boots, with the store it will read.
    explicit GameSession(std::string startScene = "Main", uint64_t seed = 1,
                         const std::function<void(MemoryPreferencesStore&)>& prepare = {}) {
        if (prepare) prepare(_prefs);
        _session.emplace(_prefs, seed, 720, 1280);
        GameOptions options;
        options.contentDir = PD_SOURCE_CONTENT_DIR;
        options.headless = true;
        options.startScene = std::move(startScene);
        _booted = _session->Start(options) == 0;
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    bool booted() const { return _booted; }
    MemoryPreferencesStore& prefs() { return _prefs; }
    Scene* scene() const { return SceneManager::activeScene(); }
    void SetInput(InputSource* source) { _session->engine().SetInputSource(source); }
    void Frame() { _session->engine().Frame(kDeltaTime); }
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
    // The store outlives the session, whose end unloads the scene (its
    // components still write preferences as they detach).
    MemoryPreferencesStore _prefs;
    std::optional<pd::GameSession> _session;
    bool _booted = false;
};

}  // namespace pd::testing
