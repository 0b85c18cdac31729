// The characters: one per spawn point per stage, stepping back and leaving,
// the winner with the winner's canvas, and the player's name.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "game/contest/CharacterChangeNameButton.h"
#include "game/contest/CharacterPlayerNameLabel.h"
#include "game/contest/CharacterSpawnEnemyPointView.h"
#include "game/contest/CharacterSpawnPlayerPointView.h"
#include "game/contest/CharacterSpawnVictoryPointView.h"
#include "game/contest/CharacterView.h"
#include "game/contest/CharactersController.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/stages/StageConfig.h"
#include "game/stages/StagesControllerChannels.h"
#include "packages/di/SceneInjection.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Places a characters controller, its spawn points, a name label and a name button in a test scene
// and drives them through the game's channels. A stage spawn puts a copy of each template at its
// point, the stage start makes them step back, the reveal removes them, and the stage finish puts
// the winner at the victory point and moves the winner's canvas into its holding pose.
// CharactersScene must be built, then taken live, and only then asked to spawn a stage, since the
// canvases it announces are created on going live. The name test uses that class directly, so that
// it can swap the preferences store between those steps.
std::unique_ptr<GameObject> CharacterTemplate(const std::string& name) {
    auto t = std::make_unique<GameObject>(name);
    t->AddComponent<CharacterView>();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle");
    controller->AddTrigger("HoldPicture");
    // The animator sits on a child, not on the character's root, so it has to be looked up through
    // the children.
    t->CreateChild("Body").AddComponent<Animator>(controller);
    return t;
}

/// The characters' part of the scene: the controller, the three points, a
/// name label, and the name field with its button.
class CharactersScene {
public:
    // Wires everything before the scene goes live. The body may use the templates and the config
    // although they are declared below, because all members are initialised before it runs.
    CharactersScene() {
        config.playerCharacter = {player.get(), "PlayerCharacter"};
        config.enemyCharacter = {enemy.get(), "EnemyCharacter"};
        config.characterHoldingCanvasPosition = {0, 2, 1};
        config.characterHoldingCanvasRotation = {0, 10, 0};
        config.characterHoldingCanvasScale = {0.8f, 0.8f, 0.8f};
        Scene& scene = fixture.scene();
        controller = &scene.CreateObject("Characters").AddComponent<CharactersController>();
        playerPoint = &scene.CreateObject("PlayerPoint").AddComponent<CharacterSpawnPlayerPointView>();
        enemyPoint = &scene.CreateObject("EnemyPoint").AddComponent<CharacterSpawnEnemyPointView>();
        victoryPoint = &scene.CreateObject("VictoryPoint").AddComponent<CharacterSpawnVictoryPointView>();
        GameObject& labelObject = scene.CreateObject("PlayerNameLabel");
        label = &labelObject.AddComponent<TextLabel>();
        labelObject.AddComponent<CharacterPlayerNameLabel>();
        field = &scene.CreateObject("NameInputField").AddComponent<InputField>();
        GameObject& buttonObject = scene.CreateObject("CharacterChangeNameButton");
        button = &buttonObject.AddComponent<Button>();
        // The button gets its input field by direct assignment, not through the container.
        buttonObject.AddComponent<CharacterChangeNameButton>().inputField = field;
        DiContainer c;
        c.Bind(&config);
        // Runs after all these objects exist, so that the binding reaches each of them; an empty
        // result means no dependency was left unresolved.
        EXPECT_TRUE(BindScene(scene, {}, c).empty());
    }
    void GoLive() {
        fixture.GoLive();
        // The canvases are created after the binding and take no part in it; the controller learns
        // of them through the spawner channels alone.
        playerCanvas = &fixture.scene().CreateObject("PlayerCanvas").AddComponent<PaintableCanvasView>();
        enemyCanvas = &fixture.scene().CreateObject("EnemyCanvas").AddComponent<EnemyCanvasView>();
    }
    /// A stage spawn with the fresh canvases announced, as the game raises it.
    void SpawnStage() {
        // The spawn request comes first and the canvases are announced after it. Both calls pass
        // the same two canvas objects each time, so a test that spawns repeatedly has to put them
        // back in place itself.
        StagesControllerChannels::RequestStageSpawn.Raise(0, &stage);
        PaintingCanvasSpawnerViewChannels::CanvasSpawned.Raise(playerCanvas);
        EnemyCanvasSpawnerViewChannels::CanvasSpawned.Raise(enemyCanvas);
    }

    // Not live yet, which leaves room for a test to change things between construction and
    // GoLive().
    testing::SceneFixture fixture{false};
    // The scene object owns the templates; the config holds plain pointers to them.
    std::unique_ptr<GameObject> player = CharacterTemplate("PlayerCharacter");
    std::unique_ptr<GameObject> enemy = CharacterTemplate("EnemyCharacter");
    CharactersConfig config;
    StageConfig stage;
    CharactersController* controller = nullptr;
    CharacterSpawnPlayerPointView* playerPoint = nullptr;
    CharacterSpawnEnemyPointView* enemyPoint = nullptr;
    CharacterSpawnVictoryPointView* victoryPoint = nullptr;
    TextLabel* label = nullptr;
    InputField* field = nullptr;
    Button* button = nullptr;
    PaintableCanvasView* playerCanvas = nullptr;
    EnemyCanvasView* enemyCanvas = nullptr;
};

// The scene part is a base class of its own, so the name test can build two of them within one
// test.
class CharactersTest : public ::testing::Test, public CharactersScene {
protected:
    void SetUp() override {
        GoLive();
        // Watching begins after going live, so the recorded events start with the first spawn and
        // hold nothing from start-up.
        watch.Watch(CharactersController::RequestPlayerCharacterSpawn);
        watch.Watch(CharactersController::RequestEnemyCharacterSpawn);
        watch.Watch(CharactersController::RequestSpawnWinningCharacter);
        watch.Watch(CharactersController::PlayerNameChanged);
    }
    testing::ChannelWatcher watch;
};

TEST_F(CharactersTest, EachPointHoldsOneFreshCharacterThatStepsBackAndLeavesAtTheReveal) {
    SpawnStage();
    // The whole list is compared, which fixes the order: player, enemy, then the name, with
    // nothing in between or repeated.
    EXPECT_EQ(watch.events, (std::vector<std::string>{
                                "CharactersController.RequestPlayerCharacterSpawn [\"PlayerCharacter\"]",
                                "CharactersController.RequestEnemyCharacterSpawn [\"EnemyCharacter\"]",
                                "CharactersController.PlayerNameChanged [\"Player\"]",
                            }));
    ASSERT_NE(playerPoint->spawnedCharacter(), nullptr);
    EXPECT_EQ(playerPoint->spawnedCharacter()->gameObject().name(), "PlayerCharacter");
    EXPECT_EQ(enemyPoint->spawnedCharacter()->gameObject().name(), "EnemyCharacter");
    fixture.StepFrames(10);
    EXPECT_EQ(playerPoint->spawnedCharacter()->localPosition(), Vec3::Zero()) << "standing still until the start";

    StagesControllerChannels::StageStarted.Raise(0);
    fixture.StepFrames(1);
    // The step back goes to local z -1.5; the first tick of 1/60 s covers a sixtieth of it, 0.025.
    EXPECT_NEAR(playerPoint->spawnedCharacter()->localPosition().z, -1.5f / 60, 1e-6f) << "dt of the way a tick";
    // Each tick leaves 59/60 of the gap, so after 601 ticks about 0.00006 remains, well inside the
    // tolerance.
    fixture.StepFrames(600);
    EXPECT_NEAR(enemyPoint->spawnedCharacter()->localPosition().z, -1.5f, 1e-3f);

    RevealingControllerChannels::RevealingStarted.Raise();
    EXPECT_EQ(playerPoint->spawnedCharacter(), nullptr) << "counts as none at once";
    // The point forgets its character during the raise, but the child objects are counted only
    // after a tick.
    fixture.StepFrames(1);
    EXPECT_EQ(playerPoint->transform().childCount(), 0);
    EXPECT_EQ(enemyPoint->transform().childCount(), 0);
}

TEST_F(CharactersTest, ASkippedStageLeavesBothAtTheirPointsWhileTheWinnerAppearsAndEachSpawnReplacesThem) {
    // Without a reveal nothing clears the points between stages, so over six rounds any character
    // left behind would push the child counts above one.
    for (int stage = 0; stage < 6; ++stage) {
        SpawnStage();
        StagesControllerChannels::StageStarted.Raise(stage);
        fixture.StepFrames(3);
        // Skipped: no reveal; the stage finishes won.
        StagesControllerChannels::StageFinished.Raise(stage, true);
        fixture.StepFrames(1);
        EXPECT_EQ(playerPoint->transform().childCount(), 1) << stage;
        EXPECT_EQ(enemyPoint->transform().childCount(), 1) << stage;
        ASSERT_EQ(victoryPoint->transform().childCount(), 1) << stage;
        EXPECT_EQ(victoryPoint->spawnedCharacter()->gameObject().name(), "PlayerCharacter");
        auto* animator = victoryPoint->spawnedCharacter()->gameObject().GetComponentInChildren<Animator>();
        EXPECT_TRUE(animator->IsTriggerSet("HoldPicture") || animator->currentStateName() == "Idle");
    }
    SpawnStage();
    fixture.StepFrames(1);
    EXPECT_EQ(victoryPoint->transform().childCount(), 0) << "the next spawn removes the winner";
    EXPECT_EQ(playerPoint->transform().childCount(), 1);
    // The previous character had begun to step back, so a position of exactly zero shows that it
    // was replaced and not reused.
    EXPECT_EQ(playerPoint->spawnedCharacter()->localPosition(), Vec3::Zero()) << "a fresh one, standing";
}

TEST_F(CharactersTest, TheWinnersCanvasGlidesToTheHoldingPoseAndTheOtherStays) {
    struct Case {
        bool success;
        const char* winner;
    } cases[] = {{true, "PlayerCharacter"}, {false, "EnemyCharacter"}};
    for (const Case& c : cases) {
        SpawnStage();
        // Set after the spawn and again for each case, because the first case moves the player's
        // canvas to the holding pose.
        playerCanvas->transform().SetPosition({-1, 1, 0});
        enemyCanvas->transform().SetPosition({1, 1, 0});
        fixture.StepFrames(5);
        EXPECT_EQ(playerCanvas->transform().position(), (Vec3{-1, 1, 0})) << "nothing held before the end";
        StagesControllerChannels::StageFinished.Raise(0, c.success);
        EXPECT_EQ(victoryPoint->spawnedCharacter()->gameObject().name(), c.winner);
        // The cast gives both branches of the conditional a common type; the two canvas views are
        // otherwise unrelated pointer types here.
        Transform& held = (c.success ? static_cast<Component*>(playerCanvas) : enemyCanvas)->transform();
        Transform& other = (c.success ? static_cast<Component*>(enemyCanvas) : playerCanvas)->transform();
        // Read after the finish but before any tick, so the later comparison covers the whole
        // glide.
        const Vec3 otherAt = other.position();
        fixture.StepFrames(1);
        const Vec3 start{c.success ? -1.0f : 1.0f, 1, 0};
        // Both starts lie √3, about 1.73, from the holding position, so the first tick moves the
        // canvas about 0.087 towards it at 3 × dt.
        EXPECT_NEAR((held.position() - start).Length(),
                    (config.characterHoldingCanvasPosition - start).Length() * 3 / 60.0f, 1e-4f)
            << c.winner << ": 5 % of the way a tick";
        fixture.StepFrames(600);
        EXPECT_NEAR((held.position() - config.characterHoldingCanvasPosition).Length(), 0, 1e-4f) << c.winner;
        EXPECT_LT(Quat::Angle(held.rotation(), Quat::Euler(config.characterHoldingCanvasRotation)), 0.1f);
        EXPECT_NEAR(held.localScale().x, 0.8f, 1e-4f);
        EXPECT_EQ(other.position(), otherAt) << "the other canvas stays";
    }
}

TEST(CharactersNameTest, TheNameChangesAsTypedIsStoredAndARestartKeepsIt) {
    // Declared outside the scenes so that it outlives them and carries the name across the
    // restart.
    MemoryPreferencesStore stored;
    struct Case {
        const char* name;
        const char* typed;
    } cases[] = {{"a new name", "  Ada Lovelace "}, {"an empty name", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            CharactersScene s;
            // Installed before the scene goes live, so that the start-up already reads from this
            // store.
            PlayerPrefs::Use(&stored);
            // The store is shared by both cases; without this the second would start with the name
            // typed in the first.
            stored.DeleteAll();
            s.GoLive();
            EXPECT_EQ(s.label->text, "Player") << "first launch";
            EXPECT_EQ(s.controller->playerName(), "Player");
            // The spaces around the name must survive, and an empty name is accepted and does not
            // fall back to "Player".
            s.field->SetText(c.typed);
            s.button->Invoke();
            EXPECT_EQ(s.label->text, c.typed) << "taken as typed";
            // The fallback "missing" tells a stored empty name from one that was not stored at
            // all.
            EXPECT_EQ(stored.GetString("playerName", "missing"), c.typed);
            // Overwritten by hand, so the label can only be right again if the spawn announces the
            // name anew.
            s.label->text = "stale";
            s.SpawnStage();
            EXPECT_EQ(s.label->text, c.typed) << "announced again at every spawn";
        }
        // The first scene has been destroyed by the end of the block above, so the name can reach
        // this one only through the store.
        CharactersScene restarted;
        PlayerPrefs::Use(&stored);
        restarted.GoLive();
        // Checked before any stage is spawned, so the text comes from start-up and not from the
        // announcement at a spawn.
        EXPECT_EQ(restarted.label->text, c.typed) << "the label starts from the stored name";
        EXPECT_EQ(restarted.controller->playerName(), c.typed) << "and so does the controller";
    }
}

}  // namespace
}  // namespace pd
