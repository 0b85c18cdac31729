// Rendering deferred clips away from the caller: on a worker thread, or
// without one a slice per Pump() on the caller's thread.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/ClipRenderQueue.h"

namespace pd {
namespace {

/// A clip rendered in `slices` slices of about a millisecond each.
std::shared_ptr<AudioClip> SlicedClip(int slices) {
    struct Job : ClipRenderJob {
        int left;
        explicit Job(int n) : left(n) {}
        bool Run(double) override {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return --left <= 0;
        }
        std::vector<int16_t> TakeSamples() override { return std::vector<int16_t>(100, 42); }
    };
    return AudioClip::DeferredInSlices("Sliced", 1000, 1, 100, [slices] { return std::make_unique<Job>(slices); });
}

TEST(ClipRenderQueueTest, WithoutAWorkerPumpRendersASliceAtATimeInRequestOrder) {
    ClipRenderQueue queue(/*threaded=*/false);
    auto first = SlicedClip(5), second = SlicedClip(1);
    queue.Request(first);
    queue.Request(second);
    queue.Request(first);  // already queued
    EXPECT_FALSE(first->isRendered()) << "a request alone renders nothing";
    int pumps = 0;
    while (!second->isRendered() && pumps < 100) {
        queue.Pump(0.0015);
        ++pumps;
        if (!first->isRendered()) {
            EXPECT_FALSE(second->isRendered()) << "in request order";
        }
    }
    EXPECT_TRUE(first->isRendered());
    EXPECT_GE(pumps, 2) << "the work is spread over several pumps";
    EXPECT_LE(pumps, 6);
    EXPECT_EQ(first->samples()[99], 42);
}

TEST(ClipRenderQueueTest, AWorkerRendersInTheBackground) {
    if (!ClipRenderQueue::threaded()) GTEST_SKIP() << "this build has no threads";
    auto clip = SlicedClip(20);
    auto never = SlicedClip(1000);
    {
        ClipRenderQueue queue;
        queue.Request(clip);
        queue.Request(never);
        queue.Pump(1);  // does nothing with a worker
        for (int i = 0; i < 500 && !clip->isRendered(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(clip->isRendered());
    }  // the clip being rendered is finished; nothing else waits
    EXPECT_EQ(clip->samples().size(), 100u);
}

}  // namespace
}  // namespace pd
