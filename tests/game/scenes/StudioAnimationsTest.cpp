// The curtain's animator: whatever the order of its triggers, it never opens
// on the way to closed (the item behind it would show).

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/scenes/StudioAnimations.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

class CurtainAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& curtain = fixture.scene().CreateObject("Curtain");
        left = &curtain.CreateChild("Left").transform();
        curtain.CreateChild("Right");
        animator = &curtain.AddComponent<Animator>(CurtainController());
    }
    /// Steps `seconds` and returns the smallest and the largest width of the
    /// left half seen (1 is closed), and its width at the end.
    struct Seen {
        float least = 1e9f, most = -1e9f, last = 0;
    };
    Seen Step(float seconds) {
        Seen s;
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            fixture.StepFrames(1);
            s.last = left->localScale().x;
            s.least = std::min(s.least, s.last);
            s.most = std::max(s.most, s.last);
        }
        return s;
    }

    testing::SceneFixture fixture;
    Transform* left = nullptr;
    Animator* animator = nullptr;
};

TEST_F(CurtainAnimationTest, TheFirstCloseAtLaunchKeepsTheClosedCurtainClosed) {
    animator->SetTrigger("Close");  // the first stage spawn, before the first tick
    const Seen s = Step(1);
    EXPECT_GE(s.least, 0.999f) << "the curtain never opened, not even for a frame";
    EXPECT_FALSE(animator->IsTriggerSet("Close")) << "and the trigger is used up";
    animator->SetTrigger("Open");
    EXPECT_LT(Step(1.2f).last, 0.2f) << "it still opens on the start";
}

TEST_F(CurtainAnimationTest, ACloseInAnyStateMovesOnlyTowardsClosed) {
    struct Case {
        const char* name;
        float openFor;  // seconds of opening before the close
    } cases[] = {{"fully open", 1.5f}, {"half-way open", 0.4f}, {"just opened", 0.05f}};
    for (const Case& c : cases) {
        animator->SetTrigger("Open");
        Step(c.openFor);
        animator->SetTrigger("Close");
        // The frame of the trigger still shows the running clip's pose; from
        // then on, frame by frame, the halves only draw together, and end closed.
        fixture.StepFrames(1);
        float previous = left->localScale().x;
        for (int i = 0; i < 60; ++i) {
            fixture.StepFrames(1);
            EXPECT_GE(left->localScale().x, previous - 1e-4f) << c.name << ", frame " << i;
            previous = left->localScale().x;
        }
        EXPECT_NEAR(left->localScale().x, 1, 1e-3f) << c.name;
        animator->SetTrigger("Close");  // a second spawn while closed
        EXPECT_GE(Step(0.5f).least, 0.999f) << c.name;
    }
}

}  // namespace
}  // namespace pd
