#pragma once
// Renders deferred clips on a worker thread, so a device output can start a
// long synthesised clip (the theme) without stalling the frame: the output
// asks for the clip here and starts its voice once clip->isRendered().
//
// The worker starts on the first request and renders one clip at a time in
// request order. In a build without threads (the web build without
// pthreads) Request renders at once on the caller's thread.
// Destroying the queue finishes the clip being rendered, drops the ones not
// begun, and joins the worker.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/AudioClip.h"

namespace pd {

class ClipRenderQueue {
public:
    ClipRenderQueue() = default;
    ~ClipRenderQueue();
    ClipRenderQueue(const ClipRenderQueue&) = delete;
    ClipRenderQueue& operator=(const ClipRenderQueue&) = delete;

    /// Queues `clip` for rendering and returns at once; a rendered clip is
    /// ignored, and one already queued is not queued twice.
    void Request(std::shared_ptr<const AudioClip> clip);
    /// Whether background rendering is available in this build.
    static bool threaded();

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<const AudioClip>> _queue;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace pd
