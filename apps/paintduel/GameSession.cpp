/*
 * Ties the engine, its two systems and the booted game to one object's lifetime, with `_started`
 * deciding whether there is a game to shut down.
 */
#include "apps/paintduel/GameSession.h"

#include "engine/app/Random.h"
#include "engine/app/SceneManager.h"
#include "engine/app/Screen.h"
#include "engine/prefs/PreferencesStore.h"

namespace pd {

GameSession::PrefsInstall::PrefsInstall(PreferencesStore& prefs) { PlayerPrefs::Use(&prefs); }
GameSession::PrefsInstall::~PrefsInstall() { PlayerPrefs::Use(nullptr); }

GameSession::GameSession(PreferencesStore& prefs, uint64_t seed, int screenWidth, int screenHeight) : _prefs(prefs) {
    _engine.AddSystem(&_eventSystem);
    _engine.AddSystem(&_audioSystem);
    Random::Seed(seed);
    Screen::SetSize(screenWidth, screenHeight);
}

GameSession::~GameSession() { Stop(); }

void GameSession::Stop() {
    // Done even when nothing was started, so the engine lets go of an input source its owner may
    // destroy next.
    _engine.SetInputSource(nullptr);
    // Makes a second call harmless, such as the destructor's after an explicit Stop().
    if (!_started) return;
    _started = false;
    SceneManager::UnloadActive();
    ShutdownGame();
}

int GameSession::Start(const GameOptions& options) {
    // `_started` is still false here, so the destructor does not shut the game down again.
    if (const int code = BootGame(options); code != 0) {
        ShutdownGame();
        return code;
    }
    _started = true;
    SceneManager::ApplyPendingLoad();
    return 0;
}

}  // namespace pd
