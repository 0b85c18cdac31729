#pragma once
// The services every run of the game shares, and the booted game: what the
// headless, desktop and web runners have in common between their own
// set-up (log sinks, preferences store, trace) and their frame loops.
//
// Constructing a session, in order:
//   1. installs `prefs` as the game's preferences store (PlayerPrefs)
//   2. makes the event system (pointer dispatch), the audio system and the
//      engine, with both systems added to the engine
//   3. seeds the shared random generator and sets the screen size
// Start() then boots the game (content, scenes) and loads its first scene
// before the first frame. Stop() (or the destructor) unloads the scene and
// shuts the game down; the destructor then restores the default
// preferences store. The store itself must outlive the session
// (components write to it while they detach).
//
// One session at a time (the engine's services are static).

#include <cstdint>

#include "engine/app/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/scenes/GameBoot.h"

namespace pd {

class PreferencesStore;

class GameSession {
public:
    GameSession(PreferencesStore& prefs, uint64_t seed, int screenWidth, int screenHeight);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Boots the game and loads its first scene. Returns 0, or BootGame's
    /// exit code after it logged the problems (the game is then shut down
    /// again).
    int Start(const GameOptions& options);

    /// Unloads the scene and shuts the game down now (the destructor does
    /// it otherwise); the engine and its systems stay until the end.
    void Stop();

    Engine& engine() { return _engine; }

private:
    /// Installs the store for the session's whole life, engine included.
    struct PrefsInstall {
        explicit PrefsInstall(PreferencesStore& prefs);
        ~PrefsInstall();
        PrefsInstall(const PrefsInstall&) = delete;
        PrefsInstall& operator=(const PrefsInstall&) = delete;
    };

    // Declared in this order so the engine goes first and the store last:
    // the engine's end unloads the scene, whose components may still use
    // the systems and write preferences.
    PrefsInstall _prefs;
    EventSystem _eventSystem;
    AudioSystem _audioSystem;
    Engine _engine;
    bool _started = false;
};

}  // namespace pd
