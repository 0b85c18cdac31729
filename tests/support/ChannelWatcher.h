#pragma once
// Records every raise of the channels it watches as "Owner.Channel [args]"
// (arguments rendered as in the trace), in raise order. Unsubscribes itself
// when it dies.
//
//   ChannelWatcher w;
//   w.Watch(StagesController::StageFinished);
//   ...
//   EXPECT_EQ(w.events, (std::vector<std::string>{"StagesController.StageFinished [0,true]"}));

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscriptions.h"

namespace pd::testing {

class ChannelWatcher {
public:
    ChannelWatcher() = default;
    ChannelWatcher(const ChannelWatcher&) = delete;
    ChannelWatcher& operator=(const ChannelWatcher&) = delete;
    ~ChannelWatcher() { _subscriptions.Clear(); }

    template <class... A>
    void Watch(Channel<A...>& ch) {
        auto r = std::make_unique<Recorder<A...>>();
        r->owner = this;
        r->name = ch.name();
        _subscriptions.Add<&Recorder<A...>::On>(ch, r.get());
        _recorders.push_back(std::shared_ptr<void>(std::move(r)));
    }

    /// How many recorded raises start with `prefix` ("StagesController.StageFinished").
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : events)
            if (e.compare(0, prefix.size(), prefix) == 0 && (e.size() == prefix.size() || e[prefix.size()] == ' ')) ++n;
        return n;
    }
    void Clear() { events.clear(); }

    std::vector<std::string> events;

private:
    template <class... A>
    struct Recorder {
        ChannelWatcher* owner;
        std::string name;
        void On(const A&... args) {
            std::string s = name + " [";
            bool first = true;
            ((first ? void(first = false) : void(s += ','), AppendTraceValue(s, args)), ...);
            owner->events.push_back(s + "]");
        }
    };
    std::vector<std::shared_ptr<void>> _recorders;
    Subscriptions _subscriptions;
};

}  // namespace pd::testing
