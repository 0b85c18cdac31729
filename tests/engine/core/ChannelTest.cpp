// Channel semantics: order, snapshot at raise start, nested raises,
// duplicate pairs, removal of the most recent pair, no-op raises, tracing.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Channel.h"

namespace pd {
namespace {

// The handlers append to one shared string as they run, so a test learns which handlers ran, in
// what order and with which payload by comparing that string with an expected text. The fixture
// empties it before each test, and a test that raises more than once clears it in between.
// Receivers are locals subscribed by address, so a channel that outlives them must drop them
// first. The tracing test collects lines in a sink instead of the log.
std::string g_log;

struct Receiver {
    std::string name;
    void OnValue(const int& v) { g_log += name + ":" + std::to_string(v) + " "; }
    void OnOther(const int& v) { g_log += name + "!" + std::to_string(v) + " "; }
};

class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
};

TEST_F(ChannelTest, RaiseCallsSubscribersInOrderWithTheSamePayload) {
    Channel<int> ch("Test.Value");
    Receiver a{"a"}, b{"b"};
    ch.Subscribe<&Receiver::OnValue>(&a);
    ch.Subscribe<&Receiver::OnValue>(&b);
    ch.Subscribe<&Receiver::OnOther>(&a);
    ch.Raise(7);
    EXPECT_EQ(g_log, "a:7 b:7 a!7 ");
}

TEST_F(ChannelTest, NoOpSubscriberOnlyRaisesDoNothing) {
    Channel<int> ch("Test.Empty");
    // The count is 1 with nothing subscribed because the channel counts a built-in no-op, so real
    // subscribers number one less than the count.
    EXPECT_EQ(ch.SubscriberCount(), 1);
    for (int i = 0; i < 1000; ++i) ch.Raise(i);
    EXPECT_EQ(g_log, "");
    Receiver a{"a"};
    ch.Unsubscribe<&Receiver::OnValue>(&a);  // absent: nothing happens
    EXPECT_EQ(ch.SubscriberCount(), 1);
}

TEST_F(ChannelTest, DuplicatePairsRunTwiceAndOneRemovalLeavesOne) {
    Channel<int> ch;
    Receiver a{"a"}, b{"b"};
    ch.Subscribe<&Receiver::OnValue>(&a);
    ch.Subscribe<&Receiver::OnValue>(&b);
    ch.Subscribe<&Receiver::OnValue>(&a);
    ch.Raise(1);
    EXPECT_EQ(g_log, "a:1 b:1 a:1 ");
    g_log.clear();
    // The most recently added equal pair goes: a, b remain in that order.
    ch.Unsubscribe<&Receiver::OnValue>(&a);
    ch.Raise(2);
    EXPECT_EQ(g_log, "a:2 b:2 ");
    g_log.clear();
    // A different handler of the same receiver is a different pair.
    ch.Unsubscribe<&Receiver::OnOther>(&b);
    ch.Raise(3);
    EXPECT_EQ(g_log, "a:3 b:3 ");
}

/// Subscribes or unsubscribes `other` on the channel it is called from, once.
struct Mutator {
    Channel<int>* ch;
    Receiver* other;
    bool add;
    void OnValue(const int& v) {
        g_log += "m:" + std::to_string(v) + " ";
        if (!ch) return;
        if (add)
            ch->Subscribe<&Receiver::OnValue>(other);
        else
            ch->Unsubscribe<&Receiver::OnValue>(other);
        // Dropping the pointer makes the change happen once: on the second raise the handler logs
        // and returns early. Otherwise the add case would append another `late` pair at every
        // raise.
        ch = nullptr;
    }
};

TEST_F(ChannelTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    // When adding, `late` misses raise 1 and first shows up as "late:2". When removing, `late`
    // still logs "late:1", although its pair was removed before its turn came.
    struct Case {
        const char* name;
        bool add;
        const char* first;
        const char* second;
    } cases[] = {
        {"subscribe during raise", true, "m:1 ", "m:2 late:2 "},
        {"unsubscribe during raise", false, "m:1 late:1 ", "m:2 "},
    };
    for (const auto& c : cases) {
        Channel<int> ch;
        Receiver late{"late"};
        Mutator m{&ch, &late, c.add};
        ch.Subscribe<&Mutator::OnValue>(&m);
        // `late` has to come after the mutator: its removal then happens while it is still waiting
        // for its turn, which is the case that tells a snapshot from a live list.
        if (!c.add) ch.Subscribe<&Receiver::OnValue>(&late);
        g_log.clear();
        ch.Raise(1);
        EXPECT_EQ(g_log, c.first) << c.name;
        g_log.clear();
        ch.Raise(2);
        EXPECT_EQ(g_log, c.second) << c.name;
    }
}

TEST_F(ChannelTest, NestedRaisesRunToCompletionBeforeTheNextSubscriber) {
    // A member function of a local class cannot use the enclosing function's automatic variables,
    // so the channel Relay raises has static storage.
    static Channel<int> inner("Test.Inner");
    Channel<int> outer("Test.Outer");
    struct Relay {
        void OnValue(const int& v) {
            g_log += "relay ";
            // The outer payload 1 becomes 10 here, and this call returns only after `a` has logged
            // it, which puts "a:10" before "b:1".
            inner.Raise(v * 10);
        }
    } relay;
    Receiver a{"a"}, b{"b"};
    outer.Subscribe<&Relay::OnValue>(&relay);
    outer.Subscribe<&Receiver::OnValue>(&b);
    inner.Subscribe<&Receiver::OnValue>(&a);
    outer.Raise(1);
    EXPECT_EQ(g_log, "relay a:10 b:1 ");
    // The static channel outlives `a`, so the pair is removed here. If it stayed, running the test
    // again in the same process would call through a dead stack address.
    inner.Unsubscribe<&Receiver::OnValue>(&a);
}

TEST_F(ChannelTest, AHandlerThatThrowsEndsTheRaiseAndLeavesTheChannelUsable) {
    Channel<int> ch;
    struct Thrower {
        void OnValue(const int& v) {
            g_log += "throw:" + std::to_string(v) + " ";
            throw std::runtime_error("handler failed");
        }
    } thrower;
    Receiver a{"a"}, b{"b"};
    ch.Subscribe<&Receiver::OnValue>(&a);
    ch.Subscribe<&Thrower::OnValue>(&thrower);
    ch.Subscribe<&Receiver::OnValue>(&b);
    EXPECT_THROW(ch.Raise(1), std::runtime_error);
    EXPECT_EQ(g_log, "a:1 throw:1 ") << "the raise ends at the handler that threw";
    // The list the raise held is released: changes edit it in place again
    // (under the sanitizers a leaked list would be reported at exit).
    ch.Unsubscribe<&Thrower::OnValue>(&thrower);
    g_log.clear();
    ch.Raise(2);
    EXPECT_EQ(g_log, "a:2 b:2 ");
}

TEST_F(ChannelTest, TracingWritesTheNameAndPayloadAndSkipsPerTickUnlessAsked) {
    struct Sink : ChannelTraceSink {
        std::vector<std::string> lines;
        void Write(const ChannelBase& ch, std::string_view args) override {
            // `args` is only a view, so the line is built as an owned string that can be read
            // after Write returns.
            lines.push_back(std::string(ch.name()) + " " + std::string(args));
        }
    } sink;
    Channel<int, bool> finished("StagesController.StageFinished");
    Channel<float> ready("PaintingController.PaintingReadyChanged", ChannelKind::PerTick);
    Channel<std::vector<bool>, Vec2, std::string> mixed("Test.Mixed");
    // Made without a name. It is raised while the sink is installed, yet no line is expected for
    // it.
    Listeners<> untraced;

    // With false, the PerTick raise of 0.5 below leaves no line. The second install passes true
    // and the same raise is written, so 0.5 appears once, after the mixed line.
    ChannelTrace::Install(&sink, false);
    finished.Raise(0, true);
    ready.Raise(0.5f);
    mixed.Raise({true, false}, {0.25f, -1}, "a\"b");
    untraced.Raise();
    ChannelTrace::Install(&sink, true);
    ready.Raise(0.5f);
    // The sink is a local, so it is uninstalled before it goes away. The raise that follows must
    // add nothing, hence no [1,false] line below.
    ChannelTrace::Uninstall();
    finished.Raise(1, false);

    std::vector<std::string> want = {
        "StagesController.StageFinished [0,true]",
        "Test.Mixed [[true,false],[0.25,-1],\"a\\\"b\"]",
        "PaintingController.PaintingReadyChanged [0.5]",
    };
    EXPECT_EQ(sink.lines, want);
}

}  // namespace
}  // namespace pd
