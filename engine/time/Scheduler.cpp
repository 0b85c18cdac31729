#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace pd {

void Scheduler::Schedule(Entry e) { _entries.push_back(std::move(e)); }

void Scheduler::Invoke(Component* owner, float delay, std::function<void()> fn) {
    Entry e;
    e.owner = Handle<Component>(owner);
    e.ownerRaw = owner;
    e.dueTime = static_cast<double>(Time::time()) + delay;
    e.call = std::move(fn);
    Schedule(std::move(e));
}

void Scheduler::Step(std::coroutine_handle<Routine::promise_type> h, Component* owner) {
    h.promise().waiting = false;
    h.resume();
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
            e.cancelled = true;
        }
}

void Scheduler::RunDue() {
    if (_entries.empty()) return;
    const double now = Time::time();
    // Move the due entries out first: calls may schedule more.
    _due.clear();
    auto split = std::stable_partition(_entries.begin(), _entries.end(),
                                       [&](const Entry& e) { return !(e.dueTime <= now + 1e-7); });
    std::move(split, _entries.end(), std::back_inserter(_due));
    _entries.erase(split, _entries.end());
    for (auto& e : _due) {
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
    for (auto& e : _entries)
        if (e.routine) e.routine.destroy();
    _entries.clear();
    _due.clear();
}

size_t Scheduler::PendingCount() { return _entries.size(); }

}  // namespace pd
