#include "engine/time/Time.h"

namespace pd {

void Time::BeginFrame(float raw) {
    _deltaTime = raw < 0 ? 0 : (raw > kMaxDeltaTime ? kMaxDeltaTime : raw);
    // Accumulate in double so long runs keep their precision.
    _timeAccum += _deltaTime;
    _time = static_cast<float>(_timeAccum);
    ++_frameCount;
}

void Time::Reset() {
    _deltaTime = 0;
    _time = 0;
    _timeAccum = 0;
    _frameCount = 0;
}

}  // namespace pd
