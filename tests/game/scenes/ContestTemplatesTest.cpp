// The contest's templates: every judge seats, sits in its drawn pose and
// raises its card with the vote's face; the contestants hold a picture up.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/config/TemplateRegistry.h"
#include "engine/render/Renderer.h"
#include "game/contest/CharacterView.h"
#include "game/contest/EnemyCanvasView.h"
#include "game/contest/JudgeView.h"
#include "game/contest/JudgeVotingCardView.h"
#include "game/contest/JudgesControllerChannels.h"
#include "game/scenes/ContestTemplates.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Spawns the contest's templates one at a time into a test scene and drives them by frames,
// checking which animator state they reach and how far their arms turn. SetUp fills the registry,
// Spawn instantiates a template from it by name, and Turn reads the pose off the copy's rig.
// Judges are driven through their view and the JudgeDecided channel, contestants by a trigger set
// on the animator itself.
class ContestTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override { BuildContestTemplates(templates); }
    GameObject& Spawn(const std::string& name) {
        const GameObject* t = templates.Find(name);
        EXPECT_NE(t, nullptr) << name;
        return fixture.scene().Instantiate(*t, nullptr);
    }
    /// The turn of a rig part away from its rest, in degrees.
    static float Turn(GameObject& root, const char* path) {
        // The path is relative to "Rig". The angle is measured against the identity, so it is the
        // whole turn about whatever axis and carries no sign.
        Transform* t = root.transform().Find("Rig")->Find(path);
        return Quat::Angle(Quat::Identity(), t->localRotation());
    }

    TemplateRegistry templates;
    testing::SceneFixture fixture;
};

TEST_F(ContestTemplatesTest, EveryJudgeSitsInItsDrawnPoseAndRaisesItsCardWithTheVote) {
    const char* judges[] = {"JudgeAda",  "JudgeBruno", "JudgeCleo",  "JudgeDmitri",
                            "JudgeEsme", "JudgeFelix", "JudgeGreta", "JudgeHugo"};
    for (const char* name : judges) {
        SCOPED_TRACE(name);
        GameObject& judge = Spawn(name);
        auto* view = judge.GetComponent<JudgeView>();
        auto* animator = judge.GetComponent<Animator>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(animator, nullptr);
        const auto& c = *animator->controller();
        // A missing "Sit" has to stop the test here, before its negative index is cast to size_t
        // and used to read the parameter list.
        ASSERT_GE(c.FindParameter("Sit"), 0);
        EXPECT_EQ(c.parameters()[static_cast<size_t>(c.FindParameter("Sit"))].type, AnimatorParameterType::Trigger);
        EXPECT_EQ(c.parameters()[static_cast<size_t>(c.FindParameter("SitIndex"))].type, AnimatorParameterType::Int);
        EXPECT_EQ(c.parameters()[static_cast<size_t>(c.FindParameter("Score"))].type, AnimatorParameterType::Trigger);
        JudgeVotingCardView* card = view->votingCard();
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->votePlayer, nullptr);
        EXPECT_TRUE(card->votePlayer->transform().IsChildOf(card->transform())) << "the copy's own faces";
        EXPECT_FALSE(card->votePlayer->activeSelf());
        EXPECT_FALSE(card->voteEnemy->activeSelf());

        // The raise below names judge 2, so this copy is given that index first.
        view->SetJudgeIndex(2);
        fixture.StepFrames(30);
        // The pose is read back, not fixed by the test: a SitIndex of 1 means "Seated1" here and
        // "Score1" after the vote.
        const int pose = animator->GetInteger("SitIndex");
        EXPECT_EQ(animator->currentStateName(), "Seated" + std::to_string(pose)) << "sat down, waiting";
        // False is a vote for the enemy, so voteEnemy is the face to show; both faces were hidden
        // until now.
        JudgesControllerChannels::JudgeDecided.Raise(2, false);
        fixture.StepFrames(60);
        EXPECT_EQ(animator->currentStateName(), "Score" + std::to_string(pose));
        EXPECT_GT(Turn(judge, "ArmL"), 140) << "the arms are up, holding the card";
        EXPECT_EQ(card->positionTimer(), 1.0f);
        EXPECT_TRUE(card->voteEnemy->activeSelf());
        EXPECT_FALSE(card->votePlayer->activeSelf());
        // Raised, the face looks where the judge looks (+z), above the head.
        const Vec3 faceNormal = card->transform().rotation() * Vec3{0, -1, 0};
        // The dot product is the cosine of the angle between the two directions, so 0.99 lets the
        // card be about 8 degrees off.
        EXPECT_GT(Vec3::Dot(faceNormal, judge.transform().forward()), 0.99f);
        EXPECT_GT(card->transform().position().y, judge.transform().Find("Rig")->Find("Head")->position().y + 0.15f);
        // The next judge takes index 2 as well, so this one goes first and a frame runs before the
        // loop spawns again.
        Destroy(&judge);
        fixture.StepFrames(1);
    }
    // The message is evaluated only when the check fails, so entries[0] is not read from an empty
    // log.
    EXPECT_EQ(fixture.log().entries.size(), 0u) << fixture.log().entries[0].message;
}

TEST_F(ContestTemplatesTest, TheContestantsHoldAPictureUpOnTheirTrigger) {
    for (const char* name : {"PlayerCharacter", "EnemyCharacter"}) {
        SCOPED_TRACE(name);
        GameObject& character = Spawn(name);
        ASSERT_NE(character.GetComponent<CharacterView>(), nullptr);
        auto* animator = character.GetComponentInChildren<Animator>();
        ASSERT_NE(animator, nullptr);
        fixture.StepFrames(30);
        // This bound gives the later one its meaning: from under 30 to above 150 degrees, the
        // trigger accounts for at least 120.
        EXPECT_LT(Turn(character, "ArmL"), 30) << "arms down while idle";
        animator->SetTrigger("HoldPicture");
        fixture.StepFrames(90);
        EXPECT_EQ(animator->currentStateName(), "Holding");
        EXPECT_GT(Turn(character, "ArmL"), 150);
        EXPECT_GT(Turn(character, "ArmR"), 150);
        EXPECT_EQ(character.transform().localPosition(), Vec3::Zero()) << "the rig moves, never the root";
    }
    EXPECT_EQ(fixture.log().entries.size(), 0u) << fixture.log().entries[0].message;
    GameObject& canvas = Spawn("EnemyCanvas");
    ASSERT_NE(canvas.GetComponent<EnemyCanvasView>(), nullptr);
    EXPECT_EQ(canvas.GetComponent<Renderer>()->sharedMaterial()->mainTexture, nullptr) << "blank until the reveal";
}

}  // namespace
}  // namespace pd
