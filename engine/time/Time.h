#pragma once
// The frame clock. The frame loop advances it once per frame; everything
// else only reads it.

namespace pd {

class Time {
public:
    /// Longest delta time a frame may report, so a stall does not explode timers.
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    /// Seconds since the previous frame (capped at kMaxDeltaTime).
    static float deltaTime() { return _deltaTime; }
    /// Seconds of game time since start, at the start of this frame.
    static float time() { return _time; }
    /// Frames started so far (1 during the first frame).
    static long frameCount() { return _frameCount; }

    // Frame loop side.
    static void BeginFrame(float rawDeltaTime);
    static void Reset();

private:
    static inline float _deltaTime = 0;
    static inline float _time = 0;
    static inline double _timeAccum = 0;
    static inline long _frameCount = 0;
};

}  // namespace pd
