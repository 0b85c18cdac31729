#include "engine/audio/ClipRenderQueue.h"

#include <algorithm>

namespace pd {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
bool ClipRenderQueue::threaded() { return false; }
#else
bool ClipRenderQueue::threaded() { return true; }
#endif

ClipRenderQueue::~ClipRenderQueue() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
}

void ClipRenderQueue::Request(std::shared_ptr<const AudioClip> clip) {
    if (!clip || clip->isRendered()) return;
    if (!threaded()) {
        clip->samples();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (std::find(_queue.begin(), _queue.end(), clip) != _queue.end()) return;
        _queue.push_back(std::move(clip));
        if (!_worker.joinable()) _worker = std::thread([this] { Run(); });
    }
    _wake.notify_one();
}

void ClipRenderQueue::Run() {
    std::unique_lock<std::mutex> lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) return;
        std::shared_ptr<const AudioClip> clip = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        clip->samples();  // renders once; the frame thread polls isRendered()
        clip.reset();
        lock.lock();
    }
}

}  // namespace pd
