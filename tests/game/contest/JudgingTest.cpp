// Judging: the panel drawn from the pool and seated, the vote times, the
// forced votes, the judges' reaction and cards, the canvases' glide, and
// the stage resolved from the results.

#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/Random.h"
#include "engine/math/Mathf.h"
#include "game/contest/JudgeSpawnPointView.h"
#include "game/contest/JudgeVotingCardView.h"
#include "game/contest/JudgesController.h"
#include "game/contest/JudgesSpawner.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/stages/StageConfig.h"
#include "game/stages/StagesController.h"
#include "packages/di/SceneInjection.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

/// The parameters every judge's animator has.
std::shared_ptr<AnimatorController> JudgeAnimator() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Seated");
    // The pool-of-three test reads these back: Sit and SitIndex after seating, Score after a vote.
    c->AddTrigger("Sit");
    c->AddInteger("SitIndex");
    c->AddTrigger("Score");
    return c;
}

/// A pool of judge templates "JudgeA", "JudgeB", … each with an animator and
/// a card with its two faces.
struct JudgePool {
    explicit JudgePool(int count) {
        for (int i = 0; i < count; ++i) {
            // 'A' + i makes the letters rise with pool order, up to JudgeH in a pool of eight; the
            // random-panel test relies on that.
            auto t = std::make_unique<GameObject>(std::string("Judge") + static_cast<char>('A' + i));
            t->AddComponent<JudgeView>();
            t->AddComponent<Animator>(JudgeAnimator());
            GameObject& card = t->CreateChild("Card");
            auto& view = card.AddComponent<JudgeVotingCardView>();
            view.votePlayer = &card.CreateChild("VotePlayer");
            view.voteEnemy = &card.CreateChild("VoteEnemy");
            // The template takes a raw pointer, so this must come before the move empties t. The
            // object itself stays where it is on the heap.
            templates.push_back({t.get(), t->name()});
            owned.push_back(std::move(t));
        }
    }
    // Keeps alive the objects that the raw pointers in `templates` refer to.
    std::vector<std::unique_ptr<GameObject>> owned;
    std::vector<Template<JudgeView>> templates;
};

/// A scene with the judges' and the stages' controllers and a judges'
/// spawner, built by Build().
class JudgingScene {
public:
    /// A scene with the judges' and the stages' controllers and a spawner
    /// with `seats` seats, judging from `pool` with `timings`, at `dt`.
    void Build(std::vector<float> timings, int poolSize = 8, int seats = 5, float dt = 0.25f) {
        pool = std::make_unique<JudgePool>(poolSize);
        config.judges = pool->templates;
        config.judgingTimings = std::move(timings);
        config.canvasPositionLeft = {-1, 1, 0};
        config.canvasPositionRight = {1, 1, 0};
        config.canvasRotationLeft = {0, 20, 0};
        config.canvasTargetScale = {0.5f, 0.5f, 0.5f};
        fixture.SetDeltaTime(dt);
        stageConfig.SetName("Stage01");
        stages = {&stageConfig};
        controller = &fixture.scene().CreateObject("Judges").AddComponent<JudgesController>();
        fixture.scene().CreateObject("Stages").AddComponent<StagesController>();
        GameObject& spawnerObject = fixture.scene().CreateObject("JudgesSpawner");
        spawner = &spawnerObject.AddComponent<JudgesSpawner>();
        for (int i = 0; i < seats; ++i)
            spawnerObject.CreateChild("Seat" + std::to_string(i)).AddComponent<JudgeSpawnPointView>();
        DiContainer c;
        c.Bind(&config);
        c.BindValue(stages);
        // ASSERT_TRUE leaves only Build() when it fails, not the test that called it.
        ASSERT_TRUE(BindScene(fixture.scene(), {}, c).empty());
        // Watching starts before the scene goes live, so the first stage's SpawnJudgesRequested is
        // recorded too; the pool-of-three test reads it as events[0].
        watch.Watch(JudgesController::SpawnJudgesRequested);
        watch.Watch(JudgesController::JudgingStarted);
        watch.Watch(JudgesController::JudgeDecided);
        watch.Watch(JudgesController::JudgingFinished);
        watch.Watch(StagesController::StageFinished);
        fixture.GoLive();
        fixture.StepFrames(1);  // the stages controller spawns the stage
    }
    /// Starts judging and steps until it ends (at most `limit` ticks);
    /// returns, per tick from 1, what was raised on it.
    std::vector<std::pair<int, std::string>> Judge(int limit = 100) {
        watch.Clear();
        RevealingControllerChannels::RevealingFinished.Raise();
        std::vector<std::pair<int, std::string>> byTick;
        // Tick 0 holds what was raised during the Raise() call itself, before any frame:
        // JudgingStarted.
        for (const auto& e : watch.events) byTick.push_back({0, e});
        // isVoting() is checked before the step, so the events of the tick that ends the voting
        // are still collected. The limit turns a judging that does not end into a wrong list
        // instead of a hang.
        for (int tick = 1; tick <= limit && controller->isVoting(); ++tick) {
            // Clearing before each step files every event under one tick. Afterwards the watcher
            // holds the last tick's events, not the whole judging.
            watch.Clear();
            fixture.StepFrames(1);
            for (const auto& e : watch.events) byTick.push_back({tick, e});
        }
        return byTick;
    }
    // The seat must be below the number of spawn points, as the index is not checked. An empty
    // seat gives null.
    JudgeView* Seated(int seat) const { return spawner->spawnPoints()[static_cast<size_t>(seat)]->spawnedJudge(); }

    testing::SceneFixture fixture{false};
    testing::ChannelWatcher watch;
    std::unique_ptr<JudgePool> pool;
    JudgesConfig config;
    StageConfig stageConfig;
    std::vector<StageConfig*> stages;
    // Both point into the fixture's scene and are null until Build() has run, so Judge() and
    // Seated() need Build() first.
    JudgesController* controller = nullptr;
    JudgesSpawner* spawner = nullptr;
};

// Builds nothing in SetUp: each test calls Build() itself, because timings, pool size and tick
// length differ and some preferences are set beforehand.
class JudgingTest : public ::testing::Test, public JudgingScene {};

// Compares the complete list of ticks and events, so an early, late, missing or extra event fails.
// The last timing is the end and those before it are votes: at 0.25 s a tick, a vote due at 1 s
// comes on tick 4 and an end at 6 s on tick 24.
TEST(JudgingTimingsTest, EachVoteAndTheEndComeOnTheFirstTickAtOrAfterTheirTime) {
    using Events = std::vector<std::pair<int, std::string>>;
    const std::string started = "JudgesController.JudgingStarted []";
    auto vote = [](int i) { return "JudgesController.JudgeDecided [" + std::to_string(i) + ",true]"; };
    // One vote a tick is the limit. With {2, 2, 2} everything is due on tick 8, yet the votes come
    // on 8 and 9 and the end on 10. With 0.3 s ticks all six timings have passed by tick 2, and
    // the end still waits for tick 6. Votes not cast count as false.
    struct Case {
        const char* name;
        std::vector<float> timings;
        float dt;
        Events want;
    } cases[] = {
        {"six timings: five votes, then the end",
         {1, 2, 3, 4, 5, 6},
         0.25f,
         {{0, started},
          {4, vote(0)},
          {8, vote(1)},
          {12, vote(2)},
          {16, vote(3)},
          {20, vote(4)},
          {24, "JudgesController.JudgingFinished [[true,true,true,true,true]]"},
          {24, "StagesController.StageFinished [0,true]"}}},
        {"one timing: no vote, five false results, a lost stage",
         {4},
         0.25f,
         {{0, started},
          {16, "JudgesController.JudgingFinished [[false,false,false,false,false]]"},
          {16, "StagesController.StageFinished [0,false]"}}},
        {"votes due together follow on consecutive ticks, the end after them",
         {2, 2, 2},
         0.25f,
         {{0, started},
          {8, vote(0)},
          {9, vote(1)},
          {10, "JudgesController.JudgingFinished [[true,true,false,false,false]]"},
          {10, "StagesController.StageFinished [0,false]"}}},
        {"a long frame passes several timings: one vote a tick all the same",
         {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f},
         0.3f,
         {{0, started},
          {1, vote(0)},
          {2, vote(1)},
          {3, vote(2)},
          {4, vote(3)},
          {5, vote(4)},
          {6, "JudgesController.JudgingFinished [[true,true,true,true,true]]"},
          {6, "StagesController.StageFinished [0,true]"}}},
        {"three votes for the player win when they are all three",
         {1, 2, 3, 4},
         0.25f,
         {{0, started},
          {4, vote(0)},
          {8, vote(1)},
          {12, vote(2)},
          {16, "JudgesController.JudgingFinished [[true,true,true,false,false]]"},
          {16, "StagesController.StageFinished [0,true]"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so every one starts at stage 0 with its own preferences.
        JudgingScene s;
        // Forcing wins makes each vote that is cast true, so a false in the results marks a vote
        // that was not cast.
        s.fixture.prefs().SetInt("debug_forceWin", 1);
        s.Build(c.timings, 8, 5, c.dt);
        EXPECT_EQ(s.Judge(), c.want);
    }
}

// Judges four times in one scene, then once more with the switches changed halfway. Values kept
// from start-up would fail the first part, values kept from the start of a judging the second.
TEST_F(JudgingTest, TheDebugSwitchesAreReadAfreshForEveryVote) {
    struct Case {
        const char* name;
        int forceWin, forceFail;
        const char* results;
    } cases[] = {
        {"forceWin: every vote for the player", 1, 0, "[[true,true,true,true,true]]"},
        {"forceFail: every vote for the opponent", 0, 1, "[[false,false,false,false,false]]"},
        {"both: forceWin wins", 1, 1, "[[true,true,true,true,true]]"},
        {"other values than 1 force nothing", 2, 2, "[[true,false,true,true,true]]"},
    };
    Build({1, 2, 3, 4, 5, 6});
    for (const Case& c : cases) {
        fixture.prefs().SetInt("debug_forceWin", c.forceWin);
        fixture.prefs().SetInt("debug_forceFail", c.forceFail);
        // Seeded again for each case, so the unforced one draws a repeatable mix. Its single false
        // among true votes shows that neither switch took hold.
        Random::Seed(4);
        std::string finished;
        // The prefix with its trailing space is 33 characters long, so substr keeps just the
        // bracketed results.
        for (const auto& [tick, event] : Judge())
            if (event.rfind("JudgesController.JudgingFinished ", 0) == 0) finished = event.substr(33);
        EXPECT_EQ(finished, c.results) << c.name;
    }
    // Switched during judging: the remaining votes follow the new setting.
    fixture.prefs().SetInt("debug_forceWin", 1);
    fixture.prefs().DeleteKey("debug_forceFail");
    // Raised directly, since Judge() would step to the end and leave no moment to change the
    // switches.
    RevealingControllerChannels::RevealingFinished.Raise();
    fixture.StepFrames(8);  // two votes at 1 s and 2 s
    fixture.prefs().SetInt("debug_forceWin", 0);
    fixture.prefs().SetInt("debug_forceFail", 1);
    // Another 5 s, which brings the time to 7 s, past the end at 6 s.
    fixture.StepFrames(20);
    EXPECT_EQ(controller->results(), (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(JudgingTest, APoolOfEightSeatsARandomFiveInPoolOrderDrawnAgainEverySpawn) {
    Build({1}, 8, 5);
    std::set<std::string> panels;
    for (int stage = 0; stage < 30; ++stage) {
        watch.Clear();
        // Asking for a stage directly redraws the panel without any judging in between.
        StagesController::RequestStageSpawn.Raise(stage, &stageConfig);
        fixture.StepFrames(1);
        ASSERT_EQ(watch.Count("JudgesController.SpawnJudgesRequested"), 1);
        const std::string panel = watch.events[0];
        panels.insert(panel);
        for (int seat = 0; seat < 5; ++seat) {
            JudgeView* judge = Seated(seat);
            ASSERT_NE(judge, nullptr);
            EXPECT_EQ(judge->judgeIndex(), seat);
            // A seated judge is named after its seat, Judge0 to Judge4, so its pool letter has to
            // be read from the event's text.
            EXPECT_EQ(judge->gameObject().name(), "Judge" + std::to_string(seat));
            // One child means that the judge of the previous spawn is gone, not left beside the
            // new one.
            EXPECT_EQ(spawner->spawnPoints()[static_cast<size_t>(seat)]->transform().childCount(), 1);
        }
        // Five distinct names of the pool in pool order, in the traced list.
        size_t at = 0;
        // Starts below the first pool letter. Strictly rising letters then prove in one check that
        // the names are distinct and in pool order.
        char last = 'A' - 1;
        for (int k = 0; k < 5; ++k) {
            // The opening quote keeps the search off the channel's own name, "JudgesController".
            // The quote and "Judge" take six characters, so in "JudgeC" the C is at at + 6; ++at
            // then moves on to find the next name.
            at = panel.find("\"Judge", at);
            ASSERT_NE(at, std::string::npos) << panel;
            const char letter = panel[at + 6];
            EXPECT_GT(letter, last) << panel;
            last = letter;
            ++at;
        }
        EXPECT_EQ(panel.find("\"Judge", at), std::string::npos) << "exactly five: " << panel;
    }
    // Five of eight judges make 56 possible panels, so a panel that is really redrawn gives far
    // more than five different ones in thirty spawns.
    EXPECT_GT(panels.size(), 5u) << "the panel is drawn again at every spawn";
}

// With fewer templates than seats nobody is left out: seats 0 to 2 are filled and 3 and 4 stay
// empty. The number of votes follows the timings, not the judges seated.
TEST_F(JudgingTest, APoolOfThreeSeatsAllThreeAndTheirVotesShowOnTheirCards) {
    fixture.prefs().SetInt("debug_forceFail", 1);
    Build({1, 2, 3, 4, 5, 6}, 3, 5);
    EXPECT_EQ(watch.events[0], "JudgesController.SpawnJudgesRequested [[\"JudgeA\",\"JudgeB\",\"JudgeC\"]]");
    for (int seat = 0; seat < 3; ++seat) {
        JudgeView* judge = Seated(seat);
        ASSERT_NE(judge, nullptr);
        Animator* animator = judge->GetComponent<Animator>();
        EXPECT_GE(animator->GetInteger("SitIndex"), 0);
        EXPECT_LT(animator->GetInteger("SitIndex"), 4);
        EXPECT_TRUE(animator->IsTriggerSet("Sit") || animator->currentStateName() == "Seated");
        EXPECT_TRUE(judge->votingCard()->isDown());
    }
    EXPECT_EQ(Seated(3), nullptr);
    EXPECT_EQ(Seated(4), nullptr);

    RevealingControllerChannels::RevealingFinished.Raise();
    fixture.StepFrames(4);  // vote 0, against the player
    JudgeVotingCardView* card = Seated(0)->votingCard();
    EXPECT_FALSE(card->isDown());
    EXPECT_FALSE(card->votePlayer->activeSelf());
    EXPECT_TRUE(card->voteEnemy->activeSelf());
    EXPECT_TRUE(Seated(0)->GetComponent<Animator>()->IsTriggerSet("Score"));
    EXPECT_TRUE(Seated(1)->votingCard()->isDown()) << "only the judge with that index reacts";
    // Reaches 6 s, the end. The watcher was not cleared since Build(), so the count covers all the
    // votes.
    fixture.StepFrames(20);
    EXPECT_EQ(watch.Count("JudgesController.JudgeDecided"), 5) << "votes 3 and 4 count with nobody to show them";
    EXPECT_EQ(watch.events.back(), "StagesController.StageFinished [0,false]");
}

// The card's height and turn both follow from positionTimer, which runs between 0 (down) and 1
// (up) at 1.75 a second. Turning round changes the timer's direction and keeps its value, hence no
// jump.
TEST_F(JudgingTest, ACardToldToTurnRoundMidWayGoesBackFromWhereItIs) {
    Build({1}, 1, 1, 1 / 60.0f);
    JudgeVotingCardView* card = Seated(0)->votingCard();
    fixture.StepFrames(1);
    EXPECT_EQ(card->transform().localPosition(), JudgeVotingCardView::downPosition());
    card->SetVotePlayer(true);
    fixture.StepFrames(30);  // 30 × 1.75 / 60 = 0.875 of the way up
    EXPECT_NEAR(card->positionTimer(), 0.875f, 1e-4f);
    const Vec3 before = card->transform().localPosition();
    card->PutDown();
    fixture.StepFrames(1);
    // About 0.029, so the timer falls from 0.875 to about 0.846. The height drops by 0.75 × 0.029,
    // about 0.022, which fits under the 0.03 allowed below.
    const float step = 1.75f / 60;
    EXPECT_NEAR(card->positionTimer(), 0.875f - step, 1e-4f) << "back one step from where it was";
    EXPECT_LT((card->transform().localPosition() - before).Length(), 0.03f) << "no jump";
    EXPECT_NEAR(card->transform().localPosition().y, Lerp(0.25f, 1.0f, 0.875f - step), 1e-4f);
    EXPECT_NEAR(Quat::Angle(card->transform().localRotation(), Quat::Identity()), 90 * (0.875f - step), 1.5f);
    // Sixty steps would take off 1.75, more than the 0.846 left, so the exact zero below also
    // shows that the timer stops at 0.
    fixture.StepFrames(60);
    EXPECT_EQ(card->positionTimer(), 0.0f);
    EXPECT_EQ(card->transform().localPosition(), JudgeVotingCardView::downPosition());
    EXPECT_EQ(card->transform().localRotation(), Quat::Identity());
}

TEST_F(JudgingTest, TheCanvasesGlideToTheirJudgingPosesWhileVotingAndStopAtTheEnd) {
    Build({1, 2, 3, 4, 5, 6}, 8, 5, 1 / 60.0f);
    GameObject& player = fixture.scene().CreateObject("PlayerCanvas");
    GameObject& enemy = fixture.scene().CreateObject("EnemyCanvas");
    // The canvases are made by hand and announced on the spawners' channels, which is how the
    // controller learns what to move.
    PaintingCanvasSpawnerViewChannels::CanvasSpawned.Raise(&player.AddComponent<PaintableCanvasView>());
    EnemyCanvasSpawnerViewChannels::CanvasSpawned.Raise(&enemy.AddComponent<EnemyCanvasView>());
    fixture.StepFrames(5);
    EXPECT_EQ(player.transform().position(), Vec3::Zero()) << "nothing moves before judging";

    RevealingControllerChannels::RevealingFinished.Raise();
    fixture.StepFrames(1);
    // At 60 frames a second: 5 % of the distance (speed 3), 1/60 of the scale (speed 1).
    EXPECT_NEAR(player.transform().position().x, -0.05f, 1e-5f);
    EXPECT_NEAR(enemy.transform().position().x, 0.05f, 1e-5f);
    EXPECT_NEAR(player.transform().localScale().x, 1 - 0.5f / 60, 1e-5f);
    // 400 ticks are about 6.7 s, past the end at 6 s. Each voting tick leaves 95 % of the
    // distance, so after some 360 of them practically nothing of it remains.
    fixture.StepFrames(400);
    EXPECT_FALSE(controller->isVoting());
    const Vec3 at = player.transform().position();
    fixture.StepFrames(10);
    EXPECT_EQ(player.transform().position(), at) << "stopped where judging left it";
    EXPECT_NEAR(at.x, -1, 1e-3f);
}

}  // namespace
}  // namespace pd
