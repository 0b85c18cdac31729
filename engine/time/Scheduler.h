#pragma once
// Delayed calls and resumable routines, run by the frame loop after the
// frame's ticks. Everything scheduled belongs to an owner component; once
// the owner's object is freed, its calls and routines are dropped.

#include <functional>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/time/Coroutine.h"
#include "engine/time/Routine.h"

namespace pd {

class Scheduler {
public:
    /// Calls `fn` once, in the first scheduler pass at least `delay` seconds
    /// of game time from now.
    static void Invoke(Component* owner, float delay, std::function<void()> fn);
    /// Runs `routine` up to its first wait now, then resumes it after its waits.
    static void Start(Component* owner, Routine routine);
    /// Drops every pending call and routine of `owner`.
    static void Cancel(Component* owner);

    // Frame loop side.
    static void RunDue();
    static void Clear();
    static size_t PendingCount();

private:
    struct Entry {
        Handle<Component> owner;
        Component* ownerRaw = nullptr;
        double dueTime = 0;
        std::function<void()> call;
        std::coroutine_handle<Routine::promise_type> routine;
        bool cancelled = false;
    };
    static void Schedule(Entry e);
    static void Step(std::coroutine_handle<Routine::promise_type> h, Component* owner);

    static inline std::vector<Entry> _entries;
    static inline std::vector<Entry> _due;
};

}  // namespace pd
