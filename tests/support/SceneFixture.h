#pragma once
// The component-test fixture: an engine with a fixed delta time, a live
// scene, scripted pointer and keys, a captured log and an in-memory
// preferences store.
//
//   SceneFixture f;
//   auto& obj = f.scene().CreateObject("Thing");
//   auto& c = obj.AddComponent<MyComponent>();   // attached at once
//   f.Press({100, 200});
//   f.StepFrames(3);
//   EXPECT_EQ(f.log().Count(pd::LogLevel::Warning), 0);

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Engine.h"
#include "engine/app/Log.h"
#include "engine/app/SceneManager.h"
#include "engine/app/Screen.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/Scene.h"

namespace pd::testing {

/// Input that the test queues by hand; each queued frame is consumed once.
class ScriptedInput : public InputSource {
public:
    void Poll(RawInput& out) override {
        out.pointerEvents.insert(out.pointerEvents.end(), _next.pointerEvents.begin(), _next.pointerEvents.end());
        out.keysDown.insert(out.keysDown.end(), _next.keysDown.begin(), _next.keysDown.end());
        out.keysUp.insert(out.keysUp.end(), _next.keysUp.begin(), _next.keysUp.end());
        out.typedText.insert(out.typedText.end(), _next.typedText.begin(), _next.typedText.end());
        _next.Clear();
    }
    RawInput& next() { return _next; }

private:
    RawInput _next;
};

class SceneFixture {
public:
    /// `live`: the scene goes live at once, so added components attach
    /// immediately. Pass false to build first and call GoLive() yourself.
    explicit SceneFixture(bool live = true, float deltaTime = 1.0f / 60.0f);
    ~SceneFixture();

    Scene& scene() { return *SceneManager::activeScene(); }
    CaptureLogSink& log() { return _log; }
    MemoryPreferencesStore& prefs() { return _prefs; }
    float deltaTime() const { return _dt; }
    void SetDeltaTime(float dt) { _dt = dt; }

    void GoLive() { scene().GoLive(); }
    void StepFrames(int n = 1);
    /// Frames of the fixed delta until at least `seconds` have passed.
    void StepSeconds(float seconds);

    // Input for the next frame.
    void Press(Vec2 p) { _input.next().pointerEvents.push_back({RawInput::PointerEventType::Down, p}); }
    void Move(Vec2 p) { _input.next().pointerEvents.push_back({RawInput::PointerEventType::Move, p}); }
    void Release(Vec2 p) { _input.next().pointerEvents.push_back({RawInput::PointerEventType::Up, p}); }
    void Release() { Release(Input::mousePosition()); }
    /// Press in one frame, release in the next (two frames stepped).
    void Tap(Vec2 p);
    void KeyDown(KeyCode k) { _input.next().keysDown.push_back(k); }

    Engine& engine() { return *_engine; }

private:
    std::unique_ptr<Engine> _engine;
    ScriptedInput _input;
    CaptureLogSink _log;
    MemoryPreferencesStore _prefs;
    float _dt;
};

}  // namespace pd::testing
