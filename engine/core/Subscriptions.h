#pragma once
// A list of the subscriptions one owner made, undone together:
//
//   subscriptions().Add<&StageResultLabel::OnStageFinished>(StagesController::StageFinished, this);
//   ...
//   subscriptions().Clear();  // every pair added above is removed once
//
// Every Component owns one (Component::subscriptions()); the Scene clears it
// right after the component's OnDetach(), so a component never writes the
// mirror image of its OnAttach().
//
// Guarantees:
// - Add subscribes at once (the channel's own rules apply: appended at the
//   end, effective from the next raise) and remembers the pair.
// - Clear removes each remembered pair exactly once, newest first, then
//   forgets them: clearing again removes nothing, so an equal pair that
//   someone else subscribed survives. The destructor clears.
// - Works for every Channel, per-object channels and UI listener lists included.
// Costs: Add may grow the list (an allocation at attach time); raises are
// untouched.
// Not guaranteed: the channels must outlive the entries. A per-object
// channel (a window's Opened) must belong to an object destroyed no earlier
// than the subscriber's; the scene detaches a destroyed subtree before it
// frees any of it, so subscribing to a channel on the own object or a parent
// is safe. Not copyable: a copied component starts with an empty list.

#include <vector>

#include "engine/core/Channel.h"

namespace pd {

class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { Clear(); }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    /// Subscribes `Method` of `receiver` to `channel` and remembers the pair.
    template <auto Method, class R, class... Args>
    void Add(Channel<Args...>& channel, R* receiver) {
        const ChannelBase::Subscriber s = Channel<Args...>::template EntryFor<Method>(receiver);
        channel.Add(s);
        _entries.push_back({&channel, s});
    }

    /// Removes every remembered pair from its channel, once.
    void Clear();

    int size() const { return static_cast<int>(_entries.size()); }
    bool empty() const { return _entries.empty(); }

private:
    struct Entry {
        ChannelBase* channel;
        ChannelBase::Subscriber subscriber;
    };
    std::vector<Entry> _entries;
};

}  // namespace pd
