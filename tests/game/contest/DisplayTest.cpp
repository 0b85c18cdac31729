// The display item per stage, the stand's model and the curtain.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/contest/DisplayController.h"
#include "game/contest/DisplayCurtainView.h"
#include "game/contest/DisplayStandView.h"
#include "game/stages/StagesController.h"
#include "packages/di/SceneInjection.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Sets up three display items with their models, a stand and a curtain, and drives them by raising
// the stage channels. A stage spawn makes the controller pick an item by stage number and request
// it; the stand then holds a hidden copy of its model while the curtain is told to close. The
// stage start shows the model and tells the curtain to open. The fixture binds the config and goes
// live before any test body runs, and it watches the item request so that tests can read which
// item was picked.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            models[i] = std::make_unique<GameObject>("Model" + std::to_string(i));
            models[i]->AddComponent<DisplayItemView>();
            // Each model gets its own height, so the stand test can tell that the template's local
            // pose was kept: Model1 sits at y 0.1.
            models[i]->transform().SetLocalPosition({0, 0.1f * static_cast<float>(i), 0});
            items[i].SetName(std::string(1, static_cast<char>('A' + i)));
            items[i].itemView = {models[i].get(), models[i]->name()};
        }
        config.items = {&items[0], &items[1], &items[2]};
        fixture.scene().CreateObject("Display").AddComponent<DisplayController>();
        stand = &fixture.scene().CreateObject("Stand").AddComponent<DisplayStandView>();
        GameObject& curtain = fixture.scene().CreateObject("Curtain");
        auto controller = std::make_shared<AnimatorController>();
        controller->AddTrigger("Close");
        controller->AddTrigger("Open");
        controller->AddState("Idle");
        animator = &curtain.AddComponent<Animator>(controller);
        curtain.AddComponent<DisplayCurtainView>();
        DiContainer c;
        c.Bind(&config);
        BindScene(fixture.scene(), {}, c);
        fixture.GoLive();
        // Watched after going live, so only requests caused by the tests are recorded.
        watch.Watch(DisplayController::DisplayItemSpawnRequested);
    }

    testing::SceneFixture fixture{false};
    testing::ChannelWatcher watch;
    std::unique_ptr<GameObject> models[3];
    DisplayItemConfig items[3];
    DisplayConfig config;
    DisplayStandView* stand = nullptr;
    Animator* animator = nullptr;
};

TEST_F(DisplayTest, ItemsCycleByStageNumberModuloTheirCount) {
    struct Case {
        int stage;
        // With three items, 7 and 1000 both leave 1, so B. The largest int also leaves 1, and it
        // would overflow in any calculation that added to the stage number before taking the
        // remainder.
        const char* item;
    } cases[] = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "A"}, {7, "B"}, {1000, "B"}, {2147483647, "B"}};
    for (const auto& c : cases) {
        // Cleared per case, so the comparison also shows that one spawn makes exactly one request.
        watch.Clear();
        StagesController::RequestStageSpawn.Raise(c.stage, nullptr);
        EXPECT_EQ(
            watch.events,
            std::vector<std::string>{std::string("DisplayController.DisplayItemSpawnRequested [\"") + c.item + "\"]"})
            << "stage " << c.stage;
    }
    // The list is changed after the binding, so the controller has to take the count at the time
    // of the spawn; 5 modulo 1 is 0.
    config.items = {&items[2]};
    watch.Clear();
    StagesController::RequestStageSpawn.Raise(5, nullptr);
    EXPECT_EQ(watch.events[0], "DisplayController.DisplayItemSpawnRequested [\"C\"]") << "one item: always that one";
}

TEST_F(DisplayTest, TheStandHoldsOneFreshModelAtATime) {
    StagesController::RequestStageSpawn.Raise(1, nullptr);
    DisplayItemView* first = stand->spawnedItem();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Model1");
    EXPECT_EQ(first->transform().localPosition(), (Vec3{0, 0.1f, 0})) << "the template's own local pose";
    // A replay spawns a model of the same name, so the name cannot tell old from new. The handle
    // can: it tests false once its object is gone, whereas the plain pointer could not be checked.
    Handle<GameObject> old(&first->gameObject());
    StagesController::RequestStageSpawn.Raise(1, nullptr);  // a replay after a loss
    // The replaced model is looked for only after a tick, which gives its removal time to finish.
    fixture.StepFrames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(stand->transform().childCount(), 1);
    EXPECT_NE(stand->spawnedItem(), nullptr);
}

TEST_F(DisplayTest, TheItemStaysHiddenUntilItsStageStarts) {
    StagesController::RequestStageSpawn.Raise(0, nullptr);
    ASSERT_NE(stand->spawnedItem(), nullptr);
    EXPECT_FALSE(stand->spawnedItem()->gameObject().activeSelf()) << "hidden behind the closing curtain";
    // The same copy is switched on; nothing new is spawned at the start.
    StagesController::StageStarted.Raise(0);
    EXPECT_TRUE(stand->spawnedItem()->gameObject().activeSelf()) << "shown as the curtain opens";
    // The next stage's item is placed hidden again, even though the curtain
    // is still open when the stage is spawned.
    StagesController::RequestStageSpawn.Raise(1, nullptr);
    EXPECT_EQ(stand->spawnedItem()->gameObject().name(), "Model1");
    EXPECT_FALSE(stand->spawnedItem()->gameObject().activeSelf());
}

TEST_F(DisplayTest, TheCurtainClosesOnEverySpawnAndOpensOnTheStart) {
    StagesController::RequestStageSpawn.Raise(0, nullptr);
    // The triggers are read straight after each raise, with no tick in between, so they are seen
    // as the curtain set them.
    EXPECT_TRUE(animator->IsTriggerSet("Close"));
    EXPECT_FALSE(animator->IsTriggerSet("Open"));
    StagesController::StageStarted.Raise(0);
    EXPECT_TRUE(animator->IsTriggerSet("Open"));
}

}  // namespace
}  // namespace pd
