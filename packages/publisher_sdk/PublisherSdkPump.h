#pragma once
// Delivers the SDK stand-in's due events once a frame, before the
// components' ticks. Whoever starts the game adds one to the engine:
//
//   PublisherSdkPump sdkPump;   // outlives the engine's use of it
//   engine.AddSystem(&sdkPump);

#include "engine/app/Engine.h"
#include "packages/publisher_sdk/PublisherSdk.h"

namespace pd {

class PublisherSdkPump : public FrameSystem {
public:
    void PreTick(Scene&) override { PublisherSdk::Update(); }
};

}  // namespace pd
