// The odds of a judged stage: five random votes, each for the player three
// times in four, win (three or more) with probability 918/1024.

#include <gtest/gtest.h>

#include "engine/app/Random.h"
#include "game/contest/JudgesController.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/stages/ContinueButtonChannels.h"
#include "game/stages/StageConfig.h"
#include "game/stages/StagesController.h"
#include "packages/di/SceneInjection.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Plays 20000 judged stages in one scene from a fixed random seed and compares the measured shares
// with the expected ones. In each round RevealingFinished starts the voting, frames are stepped
// until the judges stop, and RequestNextStage moves on to the next stage. Tally counts what the
// judging and stage channels raise along the way.
struct Tally {
    long stages = 0, won = 0, votes = 0, votesForPlayer = 0;
    void OnJudgeDecided(int, bool forPlayer) {
        ++votes;
        votesForPlayer += forPlayer;
    }
    void OnStageFinished(int, bool success) {
        ++stages;
        won += success;
    }
};

TEST(JudgingOddsTest, TwentyThousandJudgedStagesAreWonAtTheOddsOfFiveVotesAtThreeInFour) {
    testing::SceneFixture fixture{false};
    JudgesConfig config;
    config.judgingTimings = {0, 0, 0, 0, 0, 0};  // a vote a tick, then the end
    StageConfig stage;
    fixture.scene().CreateObject("Stages").AddComponent<StagesController>();
    auto& judges = fixture.scene().CreateObject("Judges").AddComponent<JudgesController>();
    DiContainer c;
    c.Bind(&config);
    c.BindValue(std::vector<StageConfig*>{&stage});
    ASSERT_TRUE(BindScene(fixture.scene(), {}, c).empty());
    fixture.GoLive();
    fixture.StepFrames(1);

    Tally tally;
    Subscriptions subs;
    subs.Add<&Tally::OnJudgeDecided>(JudgesController::JudgeDecided, &tally);
    subs.Add<&Tally::OnStageFinished>(StagesController::StageFinished, &tally);
    // A fixed seed repeats the same votes on every run, so the checks below cannot pass once and
    // fail the next time.
    Random::Seed(20240611);
    constexpr int kStages = 20000;
    for (int i = 0; i < kStages; ++i) {
        RevealingControllerChannels::RevealingFinished.Raise();
        while (judges.isVoting()) fixture.StepFrames(1);
        ContinueButtonChannels::RequestNextStage.Raise();
    }
    ASSERT_EQ(tally.stages, kStages);
    ASSERT_EQ(tally.votes, 5L * kStages);
    const double winRate = static_cast<double>(tally.won) / kStages;
    const double voteRate = static_cast<double>(tally.votesForPlayer) / static_cast<double>(tally.votes);
    ::testing::Test::RecordProperty("won", static_cast<int>(tally.won));
    ::testing::Test::RecordProperty("votesForPlayer", static_cast<int>(tally.votesForPlayer));
    // Three, four and five votes make up 270 + 405 + 243 of the 1024 parts, about 0.896. Over
    // 20000 stages the standard deviation is about 0.002, so 0.01 leaves wide room for chance.
    EXPECT_NEAR(winRate, 918.0 / 1024.0, 0.01) << tally.won << " of " << kStages << " won";
    EXPECT_NEAR(voteRate, 0.75, 0.01) << tally.votesForPlayer << " of " << tally.votes << " for the player";
    // The channels are static, so the handlers pointing at the local tally are taken off before it
    // goes.
    subs.Clear();
}

}  // namespace
}  // namespace pd
