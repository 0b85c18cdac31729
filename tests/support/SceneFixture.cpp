/*
 * Installs the process-wide log sink, preferences and scene a component test runs against, then
 * drives the engine by whole frames.
 */
#include "tests/support/SceneFixture.h"

namespace pd::testing {

SceneFixture::SceneFixture(bool live, float deltaTime) : _engine(std::make_unique<Engine>()), _dt(deltaTime) {
    Log::AddSink(&_log);
    PlayerPrefs::Use(&_prefs);
    Screen::SetSize(720, 1280);
    _engine->SetInputSource(&_input);
    SceneManager::Adopt(std::make_unique<Scene>("Test"));
    if (live) scene().GoLive();
}

SceneFixture::~SceneFixture() {
    // Unloaded first, while the engine, preferences and log sink are still in place for any
    // teardown code.
    SceneManager::UnloadActive();
    _engine.reset();
    PlayerPrefs::Use(nullptr);
    Log::RemoveSink(&_log);
}

void SceneFixture::StepFrames(int n) {
    for (int i = 0; i < n; ++i) _engine->Frame(_dt);
}

void SceneFixture::StepSeconds(float seconds) {
    // Rounds to the nearest frame, so a quotient of 5.9999 gives 6, not 5.
    int frames = static_cast<int>(seconds / _dt + 0.5f);
    if (frames < 1) frames = 1;
    StepFrames(frames);
}

void SceneFixture::Tap(Vec2 p) {
    Press(p);
    StepFrames(1);
    Release(p);
    StepFrames(1);
}

}  // namespace pd::testing
