// Channels that nothing in the game listens to can be raised freely.

#include <gtest/gtest.h>

#include "game/publisher/AdsControllerChannels.h"
#include "game/ui/SettingsWindow.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Raises three channels three times over, the first with true, false and true, and checks that
// each still has exactly one subscriber and that the log stayed empty: raising them neither adds a
// listener nor reports a problem.
TEST(ChannelTableTest, UnlistenedChannelsRaiseOnlyTheirNoOpSubscriber) {
    testing::SceneFixture f;
    for (int i = 0; i < 3; ++i) {
        SettingsWindow::RequestInputBlock.Raise(i % 2 == 0);
        AdsControllerChannels::InterstitialImpression.Raise("stage_end");
        AdsControllerChannels::InterstitialCompleted.Raise("stage_end");
    }
    EXPECT_EQ(SettingsWindow::RequestInputBlock.SubscriberCount(), 1);
    EXPECT_EQ(AdsControllerChannels::InterstitialImpression.SubscriberCount(), 1);
    EXPECT_EQ(AdsControllerChannels::InterstitialCompleted.SubscriberCount(), 1);
    EXPECT_TRUE(f.log().entries.empty());
}

}  // namespace
}  // namespace pd
