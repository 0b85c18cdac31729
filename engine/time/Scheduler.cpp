/*
 * Holds delayed calls and suspended coroutines in one static list, each with a due time on the
 * game clock. Start() runs a routine through Step(), which queues it again after each wait.
 * RunDue() moves the due entries into a second list and runs them there, so whatever they schedule
 * waits for a later pass.
 */
#include "engine/time/Scheduler.h"

#include <cstddef>
#include <utility>

#include "engine/time/Time.h"

namespace pd {

void Scheduler::Schedule(Entry e) { _entries.push_back(std::move(e)); }

void Scheduler::Invoke(Component* owner, float delay, std::function<void()> fn) {
    Entry e;
    e.owner = Handle<Component>(owner);
    // The handle tells whether the owner still exists; the raw pointer tells whether there was one
    // and serves Cancel() for comparison.
    e.ownerRaw = owner;
    e.dueTime = static_cast<double>(Time::time()) + delay;
    e.call = std::move(fn);
    Schedule(std::move(e));
}

void Scheduler::Step(std::coroutine_handle<Routine::promise_type> h, Component* owner) {
    h.promise().waiting = false;
    h.resume();
    // A finished routine stays suspended at its final point, so its frame has to be destroyed
    // here.
    if (h.done()) {
        h.destroy();
        return;
    }
    Entry e;
    e.owner = Handle<Component>(owner);
    e.ownerRaw = owner;
    e.dueTime = static_cast<double>(Time::time()) + h.promise().waitSeconds;
    e.routine = h;
    Schedule(std::move(e));
}

void Scheduler::Start(Component* owner, Routine routine) {
    auto h = routine.Release();
    if (h) Step(h, owner);
}

void Scheduler::Cancel(Component* owner) {
    for (auto& e : _entries)
        if (e.ownerRaw == owner) {
            if (e.routine) e.routine.destroy();
            e.routine = {};
            e.call = nullptr;
            // The entry keeps its place until it falls due, and PendingCount() includes it until
            // then.
            e.cancelled = true;
        }
}

void Scheduler::RunDue() {
    if (_entries.empty()) return;
    const double now = Time::time();
    // Move the due entries out first: calls may schedule more. Both parts
    // keep their order. Done in place into reused buffers: std::stable_partition
    // would allocate a scratch buffer in every frame that has a due entry.
    _due.clear();
    size_t kept = 0;
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (e.dueTime <= now + 1e-7) {
            _due.push_back(std::move(e));
            continue;
        }
        // Closes the gaps left by due entries: if only the first of three is due, the others move
        // to slots 0 and 1.
        if (kept != i) _entries[kept] = std::move(e);
        ++kept;
    }
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(kept), _entries.end());
    for (auto& e : _due) {
        // Entries scheduled without an owner pass this test and still run.
        if (e.cancelled || (e.ownerRaw && !e.owner)) {
            if (e.routine) e.routine.destroy();
            continue;
        }
        if (e.routine)
            Step(e.routine, e.ownerRaw);
        else if (e.call)
            e.call();
    }
    _due.clear();
}

void Scheduler::Clear() {
    // An Entry does not free its coroutine frame when erased, so the frames are destroyed first.
    for (auto& e : _entries)
        if (e.routine) e.routine.destroy();
    _entries.clear();
    _due.clear();
}

size_t Scheduler::PendingCount() { return _entries.size(); }

}  // namespace pd
