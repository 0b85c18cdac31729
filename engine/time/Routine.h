#pragma once
// Resumable routines: a C++20 coroutine that can wait for game time.
//
//   Routine Blink(Image& img) {
//       img.SetEnabled(false);
//       co_await WaitForSeconds(0.5f);
//       img.SetEnabled(true);
//   }
//   Scheduler::Start(this, Blink(*image));
//
// A routine runs synchronously up to its first wait when started; after a
// wait it resumes in the frame's scheduler pass (after every tick) once the
// game time has advanced by the waited seconds. It is dropped, unresumed,
// when its owner's object is freed.

#include <utility>

#include "engine/time/Coroutine.h"

namespace pd {

class Routine {
public:
    struct promise_type {
        float waitSeconds = 0;
        bool waiting = false;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_h) _h.destroy();
    }

    std::coroutine_handle<promise_type> Release() { return std::exchange(_h, {}); }

private:
    std::coroutine_handle<promise_type> _h;
};

/// `co_await WaitForSeconds(s)`: continue after s seconds of game time
/// (0 or less: in the next scheduler pass).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().waitSeconds = seconds;
        h.promise().waiting = true;
    }
    void await_resume() const noexcept {}
};

}  // namespace pd
