#pragma once
// Typed multicast channels: an ordered list of (receiver, handler) pairs.
//
//   static inline Channel<int, bool> StageFinished{"StagesController.StageFinished"};
//   StageFinished.Subscribe<&StageResultLabel::OnStageFinished>(this);
//   StageFinished.Unsubscribe<&StageResultLabel::OnStageFinished>(this);
//   StageFinished.Raise(index, true);
//
// Components subscribe through their Subscriptions list (engine/core/
// Subscriptions.h), which undoes the pairs when they are detached.
//
// Guarantees:
// - Subscribe appends; the same pair may be present more than once and then
//   runs once per entry.
// - Unsubscribe removes the most recently added equal pair; an absent pair
//   is ignored.
// - Raise calls the list as it was when the raise began, in order,
//   synchronously, each subscriber with the same payload. A handler may
//   raise other channels (nested raises run to completion) and may
//   subscribe or unsubscribe; changes take effect from the next raise.
// - Every channel starts with one no-op subscriber, so a raise always finds
//   a callee.
// - A handler that throws ends the raise there (later subscribers are not
//   called) and the exception reaches the raiser; the channel stays usable.
// - Every live channel is on one program-wide list (ForEachLive), so a
//   developer tool can count the subscriptions the game holds at a moment.
// Costs: a raise allocates nothing; a change made while the channel is
// being raised copies the list once (one allocation); other changes grow
// the list in place. The handler is bound at compile time: no virtual call
// and no std::function per subscriber. Joining and leaving the list of live
// channels is a few pointer writes at construction and destruction.
// Not guaranteed: anything across threads (single-threaded by design).

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/ChannelTrace.h"

namespace pd {

/// The untyped list shared by every channel type.
class ChannelBase {
public:
    using ErasedThunk = void (*)();
    struct Subscriber {
        void* receiver;
        ErasedThunk thunk;
        bool operator==(const Subscriber&) const = default;
    };

    ChannelBase(const char* name, ChannelKind kind, void* noOpReceiver);
    ~ChannelBase();
    ChannelBase(const ChannelBase&) = delete;
    ChannelBase& operator=(const ChannelBase&) = delete;

    /// "Owner.Channel"; empty for untraced listener lists.
    const char* name() const { return _name; }
    ChannelKind kind() const { return _kind; }
    /// The object whose per-object channel this is (traced as "object").
    const GameObject* ownerObject() const { return _ownerObject; }
    void SetOwnerObject(const GameObject* o) { _ownerObject = o; }

    /// Entries now in the list, the no-op subscriber included.
    int SubscriberCount() const { return static_cast<int>(_block->size); }
    /// The receiver of entry `i` (0 is the no-op subscriber's, usually
    /// nullptr); `i` must be below SubscriberCount().
    const void* ReceiverAt(int i) const { return _block->items[i].receiver; }

    /// Calls `visit(channel)` for every channel alive now, newest first:
    /// the program-wide ones, every window's own pair and every UI listener
    /// list. `visit` must not create or destroy channels.
    template <class F>
    static void ForEachLive(F&& visit) {
        for (const ChannelBase* c = s_newest; c; c = c->_older) visit(*c);
    }

protected:
    struct Block {
        uint32_t refs;  // the channel's own reference plus one per running raise
        uint32_t size;
        uint32_t capacity;
        Subscriber items[1];
    };
    static Block* NewBlock(uint32_t capacity);
    static void Release(Block* b);
    static void Free(Block* b);

    /// Keeps the list a raise walks alive until the raise ends, also when a
    /// handler throws out of it (the list is then released, not leaked).
    struct RaiseHold {
        Block* block;
        explicit RaiseHold(Block* b) : block(b) { ++b->refs; }
        ~RaiseHold() {
            if (--block->refs == 0) [[unlikely]]
                Free(block);
        }
        RaiseHold(const RaiseHold&) = delete;
        RaiseHold& operator=(const RaiseHold&) = delete;
    };

    void Add(Subscriber s);
    void Remove(Subscriber s);
    bool TraceWanted() const { return ChannelTrace::active && _name[0] != '\0'; }
    friend class Subscriptions;

    Block* _block;
    const char* _name;
    ChannelKind _kind;
    const GameObject* _ownerObject = nullptr;

private:
    // The list of live channels, newest first. Constant-initialised, so a
    // channel made during static initialisation in any file finds it ready.
    static constinit inline ChannelBase* s_newest = nullptr;
    ChannelBase* _older = nullptr;
    ChannelBase* _newer = nullptr;
};

template <class... Args>
class Channel : public ChannelBase {
    using Thunk = void (*)(void*, const Args&...);

public:
    explicit Channel(const char* name = "", ChannelKind kind = ChannelKind::Normal, void* noOpReceiver = nullptr)
        : ChannelBase(name, kind, noOpReceiver) {
        _block->items[0].thunk = reinterpret_cast<ErasedThunk>(&NoOp);
    }

    template <auto Method, class R>
    void Subscribe(R* receiver) {
        Add(EntryFor<Method>(receiver));
    }
    template <auto Method, class R>
    void Unsubscribe(R* receiver) {
        Remove(EntryFor<Method>(receiver));
    }
    template <auto Method, class R>
    bool IsSubscribed(R* receiver) const {
        const Subscriber s = EntryFor<Method>(receiver);
        for (uint32_t i = 0; i < _block->size; ++i)
            if (_block->items[i] == s) return true;
        return false;
    }

    void Raise(const Args&... args) const {
        if (TraceWanted()) [[unlikely]]
            ChannelTrace::Record(*this, args...);
        // Entry 0 is the no-op subscriber: calling it would do nothing.
        const RaiseHold hold(_block);
        Block* b = hold.block;
        for (uint32_t i = 1; i < b->size; ++i)
            reinterpret_cast<Thunk>(b->items[i].thunk)(b->items[i].receiver, args...);
    }
    void operator()(const Args&... args) const { Raise(args...); }

private:
    friend class Subscriptions;

    template <auto Method, class R>
    static Subscriber EntryFor(R* receiver) {
        return {static_cast<void*>(receiver), reinterpret_cast<ErasedThunk>(&Call<Method, R>)};
    }
    static void NoOp(void*, const Args&...) {}
    template <auto Method, class R>
    static void Call(void* r, const Args&... args) {
        (static_cast<R*>(r)->*Method)(args...);
    }
};

/// A listener list that is never traced (UI click listeners and the like).
template <class... Args>
using Listeners = Channel<Args...>;

}  // namespace pd
