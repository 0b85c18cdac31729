/*
 * Feeds requested clips, in order, either to a worker thread running Run() or to Pump() on the
 * caller's thread; `_threaded` decides which for the queue's whole life. With a worker, `_mutex`
 * guards the queue and the stop flag, and `_wake` signals a change to either.
 */
#include "engine/audio/ClipRenderQueue.h"

#include <algorithm>
#include <chrono>

namespace pd {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
bool ClipRenderQueue::threaded() { return false; }
#else
bool ClipRenderQueue::threaded() { return true; }
#endif

ClipRenderQueue::ClipRenderQueue(bool useWorker) : _threaded(useWorker && threaded()) {}

ClipRenderQueue::~ClipRenderQueue() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_all();
    // Joined after the lock is released, since Run() has to take the mutex again before it can see
    // `_stopping`.
    if (_worker.joinable()) _worker.join();
}

void ClipRenderQueue::Request(std::shared_ptr<const AudioClip> clip) {
    if (!clip || clip->isRendered()) return;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Only clips still in the queue are found here; the one being rendered has already been
        // taken out.
        if (std::find(_queue.begin(), _queue.end(), clip) != _queue.end()) return;
        _queue.push_back(std::move(clip));
        if (_threaded && !_worker.joinable()) _worker = std::thread([this] { Run(); });
    }
    if (_threaded) _wake.notify_one();
}

void ClipRenderQueue::Pump(double seconds) {
    if (_threaded) return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (!_queue.empty()) {
        const double left = std::chrono::duration<double>(until - Clock::now()).count();
        // An unfinished clip stays at the front and continues in the next call. The budget is cut
        // off at 0 because the deadline may pass between the checks.
        if (!_queue.front()->RenderFor(std::max(0.0, left))) return;
        _queue.pop_front();
        if (Clock::now() >= until) return;
    }
}

void ClipRenderQueue::Run() {
    std::unique_lock<std::mutex> lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) return;
        std::shared_ptr<const AudioClip> clip = std::move(_queue.front());
        _queue.pop_front();
        // Rendering runs unlocked, so Request() does not block the frame for the length of a clip.
        lock.unlock();
        clip->samples();  // renders once; the frame thread polls isRendered()
        // Drops the reference before locking, so a clip whose last owner this is gets destroyed
        // outside the mutex.
        clip.reset();
        lock.lock();
    }
}

}  // namespace pd
