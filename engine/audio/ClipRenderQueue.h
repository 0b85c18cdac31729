#pragma once
// Renders deferred clips on a worker thread, so a device output can start a
// long synthesised clip (the theme) without stalling the frame: the output
// asks for the clip here and starts its voice once clip->isRendered().
//
// The worker starts on the first request and renders one clip at a time in
// request order. In a build without threads (the web build without
// pthreads) there is no worker: the owner calls Pump() once a frame and the
// clips are rendered a slice at a time on its thread.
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
    /// `threaded`: render on a worker thread (only where threads exist).
    explicit ClipRenderQueue(bool threaded = ClipRenderQueue::threaded());
    ~ClipRenderQueue();
    ClipRenderQueue(const ClipRenderQueue&) = delete;
    ClipRenderQueue& operator=(const ClipRenderQueue&) = delete;

    /// Queues `clip` for rendering and returns at once; a rendered clip is
    /// ignored, and one already queued is not queued twice.
    void Request(std::shared_ptr<const AudioClip> clip);
    /// Without a worker: renders the queued clips for about `seconds`, in
    /// request order. Does nothing with a worker.
    void Pump(double seconds);
    /// Whether this build has threads for a worker.
    static bool threaded();

private:
    void Run();

    const bool _threaded;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<const AudioClip>> _queue;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace pd
