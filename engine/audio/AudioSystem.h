#pragma once
// The audio module's frame hook. Added to the Engine by the runner, it
// passes settings changed during the frame's ticks (mute, volume, loop) on
// to the sounding voices and advances the mixer after every frame's ticks,
// so an output hears a change in the frame it was made. Without it, sources
// do the same from their own ticks, one frame later.
//
//   AudioSystem audio;
//   engine.AddSystem(&audio);

#include "engine/app/Engine.h"

namespace pd {

class AudioSystem : public FrameSystem {
public:
    void PostTick(Scene&) override;
};

}  // namespace pd
