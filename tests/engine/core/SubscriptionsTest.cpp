// Subscription lists: Add subscribes and remembers, Clear removes each
// remembered pair once and nothing else.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Subscriptions.h"

namespace pd {
namespace {

struct Receiver {
    std::string name;
    std::string* log;
    void OnValue(const int& v) { *log += name + ":" + std::to_string(v) + " "; }
    void OnClick() { *log += name + ".click "; }
};

TEST(SubscriptionsTest, ClearRemovesEachPairOnceAndAnEqualOutsidePairSurvives) {
    std::string log;
    Channel<int> values("Test.Value");
    Listeners<> clicks;
    Receiver a{"a", &log}, b{"b", &log};
    values.Subscribe<&Receiver::OnValue>(&a);  // not the list's, though equal to one of its pairs
    {
        Subscriptions subs;
        subs.Add<&Receiver::OnValue>(values, &a);
        subs.Add<&Receiver::OnValue>(values, &b);
        subs.Add<&Receiver::OnClick>(clicks, &a);
        EXPECT_EQ(subs.size(), 3);
        values.Raise(1);
        clicks.Raise();
        EXPECT_EQ(log, "a:1 a:1 b:1 a.click ");

        subs.Clear();
        EXPECT_TRUE(subs.empty());
        EXPECT_EQ(values.SubscriberCount(), 2) << "the no-op and the outside pair";
        EXPECT_EQ(clicks.SubscriberCount(), 1);
        subs.Clear();
        EXPECT_EQ(values.SubscriberCount(), 2) << "a second clear removes nothing";

        subs.Add<&Receiver::OnValue>(values, &b);
    }  // the destructor clears what was added since
    EXPECT_EQ(values.SubscriberCount(), 2);
    log.clear();
    values.Raise(2);
    EXPECT_EQ(log, "a:2 ");
}

}  // namespace
}  // namespace pd
