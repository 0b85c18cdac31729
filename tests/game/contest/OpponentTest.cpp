// The opponent: its name and painting per stage, its canvas per stage, and
// the painting put on a copy of the canvas's material only at the reveal.

#include <gtest/gtest.h>

#include <set>

#include "engine/app/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextLabel.h"
#include "game/contest/DisplayController.h"
#include "game/contest/EnemyCanvasSpawnerView.h"
#include "game/contest/EnemyController.h"
#include "game/contest/EnemyNameLabelView.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/stages/StageConfig.h"
#include "game/stages/StagesControllerChannels.h"
#include "packages/di/SceneInjection.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Puts the opponent's controller, its canvas spawner and its name label in one scene and drives
// them by raising the game's channels. SpawnStage() first raises the stage, which brings a name
// and a new canvas, and then the item with the paintings to choose from. RevealingStarted then
// makes the controller request the texture, and the canvas gets a material of its own to show it.
// Textures are given names here because the event texts and the tests tell paintings apart by
// name.
std::shared_ptr<Texture> Painting(const std::string& name) {
    auto t = std::make_shared<Texture2D>(4, 4);
    t->SetName(name);
    return t;
}

class OpponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& r = canvasTemplate.AddComponent<Renderer>();
        templateMaterial = std::make_shared<Material>("EnemyCanvasBack");
        r.SetMaterial(0, templateMaterial);
        canvasTemplate.AddComponent<EnemyCanvasView>();
        // The spawned canvas gets the name given here, not that of the template object.
        config.enemyCanvasTemplate = {&canvasTemplate, "EnemyCanvas"};
        // One name and one painting leave the draw a single outcome, so tests can expect exact
        // values without a seed.
        config.enemyNames = {"Mona"};
        item.SetName("Apple");
        item.enemyPaintings = {Painting("apple_1")};

        fixture.scene().CreateObject("Enemy").AddComponent<EnemyController>();
        spawner = &fixture.scene().CreateObject("EnemyCanvasSpawner").AddComponent<EnemyCanvasSpawnerView>();
        GameObject& labelObject = fixture.scene().CreateObject("EnemyNameLabel");
        label = &labelObject.AddComponent<TextLabel>();
        labelObject.AddComponent<EnemyNameLabelView>();
        DiContainer c;
        // Bound by address: a test can still change the names after SetUp() and the controller
        // picks them up.
        c.Bind(&config);
        ASSERT_TRUE(BindScene(fixture.scene(), {}, c).empty());
        fixture.GoLive();
        // Watching starts after the scene is live, so a test's event list begins with its own
        // first SpawnStage().
        watch.Watch(EnemyController::EnemyNameDefined);
        watch.Watch(EnemyController::RequestTextureApply);
        watch.Watch(EnemyCanvasSpawnerView::CanvasSpawned);
    }

    /// A stage spawn as the game raises it: the stage, then its item.
    void SpawnStage() {
        StagesControllerChannels::RequestStageSpawn.Raise(0, nullptr);
        DisplayControllerChannels::DisplayItemSpawnRequested.Raise(&item);
    }
    // Needs a spawned canvas, so call SpawnStage() first. It returns the pointer the renderer
    // holds, which means that comparing it with templateMaterial tests for the same object, not
    // for equal contents.
    std::shared_ptr<Material> CanvasMaterial() const {
        return spawner->spawnedCanvas()->canvasRenderer()->sharedMaterial();
    }

    testing::SceneFixture fixture{false};
    testing::ChannelWatcher watch;
    GameObject canvasTemplate{"EnemyCanvasTemplate"};
    std::shared_ptr<Material> templateMaterial;
    EnemyConfig config;
    DisplayItemConfig item;
    EnemyCanvasSpawnerView* spawner = nullptr;
    TextLabel* label = nullptr;
};

TEST_F(OpponentTest, TheCanvasShowsItsTemplateMaterialUntilTheRevealThenTheDrawnPainting) {
    SpawnStage();
    EXPECT_EQ(watch.events, (std::vector<std::string>{"EnemyController.EnemyNameDefined [\"Mona\"]",
                                                      "EnemyCanvasSpawnerView.CanvasSpawned [\"EnemyCanvas\"]"}));
    EXPECT_EQ(label->text, "Mona");
    ASSERT_NE(spawner->spawnedCanvas(), nullptr);
    EXPECT_EQ(CanvasMaterial(), templateMaterial) << "the template's own material while the player paints";
    // Time alone must not bring the painting out; it takes the reveal.
    fixture.StepFrames(30);
    EXPECT_EQ(CanvasMaterial(), templateMaterial);

    watch.Clear();
    RevealingControllerChannels::RevealingStarted.Raise();
    EXPECT_EQ(watch.events, std::vector<std::string>{"EnemyController.RequestTextureApply [\"apple_1\"]"});
    const auto shown = CanvasMaterial();
    ASSERT_NE(shown, templateMaterial) << "a copy of its own";
    EXPECT_EQ(shown->mainTexture, item.enemyPaintings[0]);
    EXPECT_EQ(shown->name, "EnemyCanvasBack") << "the copy keeps the template's settings";
    EXPECT_EQ(templateMaterial->mainTexture, nullptr) << "the template's material is untouched";

    // The next stage's canvas starts with the template's material again.
    SpawnStage();
    fixture.StepFrames(1);
    EXPECT_EQ(CanvasMaterial(), templateMaterial);
}

TEST_F(OpponentTest, ExactlyOneCanvasAfterManyStagesAndEachStageDrawsAgain) {
    config.enemyNames = {"Mona", "Vincent", "Frida"};
    item.enemyPaintings = {Painting("apple_1"), Painting("apple_2")};
    // Fixes the forty draws, so whether every name and painting comes up does not change from run
    // to run.
    Random::Seed(11);
    std::set<std::string> names, paintings;
    for (int stage = 0; stage < 40; ++stage) {
        SpawnStage();
        fixture.StepFrames(1);
        // The canvas of the stage before must be gone after one frame, or the children would add
        // up.
        EXPECT_EQ(spawner->transform().childCount(), 1) << "stage " << stage;
        EXPECT_EQ(spawner->transform().GetChild(0)->gameObject().name(), "EnemyCanvas");
        names.insert(label->text);
        // Must come before the next line: until the reveal the canvas has the template's material,
        // whose mainTexture is null.
        RevealingControllerChannels::RevealingStarted.Raise();
        paintings.insert(CanvasMaterial()->mainTexture->name());
    }
    EXPECT_EQ(names.size(), 3u) << "every name comes up";
    EXPECT_EQ(paintings.size(), 2u) << "every painting comes up";
}

// Spawns an item with a painting first, so that there is an old one which could wrongly be shown.
// The error is expected as soon as the bare item arrives, before the reveal.
TEST_F(OpponentTest, AnItemWithoutPaintingsIsReportedAndShowsNoStalePainting) {
    SpawnStage();
    DisplayItemConfig bare;
    DisplayControllerChannels::DisplayItemSpawnRequested.Raise(&bare);
    EXPECT_EQ(fixture.log().Count(LogLevel::Error, "no opponent painting"), 1);
    RevealingControllerChannels::RevealingStarted.Raise();
    EXPECT_EQ(CanvasMaterial(), templateMaterial) << "nothing to show: the canvas stays as it is";
}

}  // namespace
}  // namespace pd
