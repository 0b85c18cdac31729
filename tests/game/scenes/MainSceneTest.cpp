// The scene "Main" built from the real content: its components give back
// every subscription when the scene goes, its poses come from the layout
// file alone, and the paint decal takes its shape from the painting config.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/config/AssetDatabase.h"
#include "engine/config/JsonText.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/audio/MusicControllerChannels.h"
#include "game/audio/MusicEnabledToggleChannels.h"
#include "game/audio/SFXButtonChannels.h"
#include "game/audio/SFXControllerChannels.h"
#include "game/audio/SFXEnabledToggleChannels.h"
#include "game/camera/CameraConfig.h"
#include "game/camera/CameraViewChannels.h"
#include "game/contest/CharacterChangeNameButtonChannels.h"
#include "game/contest/CharactersControllerChannels.h"
#include "game/contest/DisplayControllerChannels.h"
#include "game/contest/EnemyCanvasSpawnerViewChannels.h"
#include "game/contest/EnemyControllerChannels.h"
#include "game/contest/JudgesControllerChannels.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/haptics/HapticFeedbackButtonChannels.h"
#include "game/haptics/ToggleHapticsButtonChannels.h"
#include "game/localisation/TranslationControllerChannels.h"
#include "game/localisation/TranslationNextLanguageButtonChannels.h"
#include "game/localisation/TranslationPreviousLanguageButtonChannels.h"
#include "game/painting/InputControllerChannels.h"
#include "game/painting/PaintColorViewChannels.h"
#include "game/painting/PaintingCanvasSpawnerViewChannels.h"
#include "game/painting/PaintingConfig.h"
#include "game/painting/PaintingControllerChannels.h"
#include "game/painting/PaintingFinishButtonViewChannels.h"
#include "game/painting/PaintingToolViewChannels.h"
#include "game/publisher/AdsControllerChannels.h"
#include "game/publisher/RewardedVideoButtonChannels.h"
#include "game/publisher/RewardedVideoCanvasGroupChannels.h"
#include "game/publisher/ZelkRemoteConfig.h"
#include "game/scenes/GameBoot.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/SceneLayout.h"
#include "game/stages/ContinueButtonChannels.h"
#include "game/stages/SkipStageButtonChannels.h"
#include "game/stages/StageFinishedConfettiControllerChannels.h"
#include "game/stages/StagesControllerChannels.h"
#include "game/stages/StartGameButtonChannels.h"
#include "game/ui/PhysicalButtonControllerChannels.h"
#include "game/ui/SettingsOpenButtonChannels.h"
#include "packages/meshpaint/PaintDecal.h"
#include "packages/publisher_sdk/PublisherSdk.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Boots the game on the source content, builds the main scene from a layout file and checks what
// comes out. SetUp boots without a start scene, so a test can first change a config, a stored
// preference or the layout and then call Build. Tests that need running components go on to GoLive
// and step frames or seconds; the others read the built objects or the log straight away. TearDown
// unloads the scene and shuts the game down.
const std::string kContent = PD_SOURCE_CONTENT_DIR;
// Built from kContent, so it must stay below it: constants of one file are initialised from top to
// bottom.
const std::string kLayout = kContent + "/layout/Main.json";

class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameOptions options;
        options.contentDir = kContent;
        options.startScene.clear();  // the tests build the scene themselves
        // A fatal failure in SetUp keeps the test body from running, so no test builds a scene on
        // a game that did not boot.
        ASSERT_EQ(BootGame(options), 0);
    }
    // The scene is unloaded before the game is shut down, so its components go while what BootGame
    // set up is still there. A test may have unloaded the scene already, so Unload can run a
    // second time here. The scratch layout is removed with an error code, which keeps a failed
    // removal from throwing.
    void TearDown() override {
        fixture.scene().Unload();
        ShutdownGame();
        std::error_code ec;
        if (!_written.empty()) std::filesystem::remove(_written, ec);
    }

    // Gives back BuildMainScene's result, which is false for a layout that is missing or has a bad
    // key; the tests on such layouts then look for the reason in the log.
    bool Build(const std::string& layout = kLayout) {
        return BuildMainScene(fixture.scene(), AssetDatabase::Main(), layout);
    }
    /// The real layout with `edit` applied to its "objects", written to a scratch file.
    template <class Edit>
    std::string EditedLayout(Edit edit) {
        // The real file is parsed afresh and changed in memory only, so the shipped layout is left
        // as it is. The edit gets the "objects" node by reference and works on it in place, keyed
        // by object path.
        std::string text, error;
        EXPECT_TRUE(ReadTextFile(kLayout, text, &error)) << error;
        auto layout = ParseJsonText(text, &error);
        edit((*layout)["objects"]);
        // The process id keeps test processes that run at the same time from writing to one file.
        // Within a process the name is the same for each call, so a second edited layout would
        // replace the first; use one at a time.
        _written = (std::filesystem::temp_directory_path() / ("pd-main-layout-" + std::to_string(::getpid()) + ".json"))
                       .string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path goes back to a caller who reads the file.
        std::ofstream(_written) << layout->dump(2);
        return _written;
    }
    GameObject& Object(const std::string& path) {
        GameObject* o = FindByPath(fixture.scene(), path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    // The scene starts out not live, which lets a test build it whole and prepare its state before
    // GoLive sets the components running.
    testing::SceneFixture fixture{/*live=*/false};

private:
    std::string _written;
};

// The list pairs each channel with a name for the failure message, by reference, so the counts are
// read from the real channels. A channel added to the list has to gain a subscriber from the scene
// or its first two stepped frames, or the middle check fails.
TEST_F(MainSceneTest, UnloadingTheSceneGivesBackEverySubscriptionItsComponentsMade) {
    struct Watched {
        const char* name;
        const ChannelBase& channel;
    } channels[] = {
        {"RequestStageSpawn", StagesControllerChannels::RequestStageSpawn},
        {"StageStarted", StagesControllerChannels::StageStarted},
        {"StageFinished", StagesControllerChannels::StageFinished},
        {"RequestGameStart", StartGameButtonChannels::RequestGameStart},
        {"SkipRequested", SkipStageButtonChannels::SkipRequested},
        {"RequestNextStage", ContinueButtonChannels::RequestNextStage},
        {"SettingsWindowRequested", SettingsOpenButtonChannels::SettingsWindowRequested},
        {"ButtonPressed", PhysicalButtonControllerChannels::ButtonPressed},
        {"OnDrag", InputControllerChannels::OnDrag},
        {"ToolMoveRequested", PaintingControllerChannels::ToolMoveRequested},
        {"PaintingReadyChanged", PaintingControllerChannels::PaintingReadyChanged},
        {"IsPaintingChanged", PaintingControllerChannels::IsPaintingChanged},
        {"ColorChanged", PaintingControllerChannels::ColorChanged},
        {"PaintingFinished", PaintingControllerChannels::PaintingFinished},
        {"WorldPositionChanged", PaintingToolViewChannels::WorldPositionChanged},
        {"RequestColorSelect", PaintColorViewChannels::RequestColorSelect},
        {"PaintTouched", PaintColorViewChannels::PaintTouched},
        {"CanvasSpawned", PaintingCanvasSpawnerViewChannels::CanvasSpawned},
        {"FinishPaintingRequested", PaintingFinishButtonViewChannels::FinishPaintingRequested},
        {"DisplayItemSpawnRequested", DisplayControllerChannels::DisplayItemSpawnRequested},
        {"RevealingStarted", RevealingControllerChannels::RevealingStarted},
        {"RevealingFinished", RevealingControllerChannels::RevealingFinished},
        {"JudgingStarted", JudgesControllerChannels::JudgingStarted},
        {"JudgingFinished", JudgesControllerChannels::JudgingFinished},
        {"RemoteConsentModeReady", PublisherSdk::RemoteConsentModeReady},
        {"CameraSpawned", CameraViewChannels::CameraSpawned},
        {"MusicToggle", MusicEnabledToggleChannels::MusicToggle},
        {"MusicEnabled", MusicControllerChannels::MusicEnabled},
        {"SfxToggled", SFXEnabledToggleChannels::SfxToggled},
        {"SoundEffectsEnabled", SFXControllerChannels::SoundEffectsEnabled},
        {"RequestPositiveSoundEffect", SFXButtonChannels::RequestPositiveSoundEffect},
        {"RequestNegativeSoundEffect", SFXButtonChannels::RequestNegativeSoundEffect},
        {"RequestPurchaseSoundEffect", SFXButtonChannels::RequestPurchaseSoundEffect},
        {"RequestHapticFeedback", HapticFeedbackButtonChannels::RequestHapticFeedback},
        {"HapticsToggled", ToggleHapticsButtonChannels::HapticsToggled},
        {"ConfettiFired", StageFinishedConfettiControllerChannels::Fired},
        {"PauseGameMusic", PublisherSdk::PauseGameMusic},
        {"RewardedVideoButton.RewardedLocation", RewardedVideoButtonChannels::RewardedLocation},
        {"RewardedVideoCanvasGroup.RewardedLocation", RewardedVideoCanvasGroupChannels::RewardedLocation},
        {"RewardedVideoImpression", AdsControllerChannels::RewardedVideoImpression},
        {"RewardedVideoCompleted", AdsControllerChannels::RewardedVideoCompleted},
        {"EnemyNameDefined", EnemyControllerChannels::EnemyNameDefined},
        {"RequestTextureApply", EnemyControllerChannels::RequestTextureApply},
        {"EnemyCanvasSpawned", EnemyCanvasSpawnerViewChannels::CanvasSpawned},
        {"SpawnJudgesRequested", JudgesControllerChannels::SpawnJudgesRequested},
        {"JudgeDecided", JudgesControllerChannels::JudgeDecided},
        {"RequestPlayerCharacterSpawn", CharactersControllerChannels::RequestPlayerCharacterSpawn},
        {"RequestEnemyCharacterSpawn", CharactersControllerChannels::RequestEnemyCharacterSpawn},
        {"RequestSpawnWinningCharacter", CharactersControllerChannels::RequestSpawnWinningCharacter},
        {"PlayerNameChanged", CharactersControllerChannels::PlayerNameChanged},
        {"ChangeNameRequested", CharacterChangeNameButtonChannels::ChangeNameRequested},
        {"StageProgressChanged", StagesControllerChannels::StageProgressChanged},
        {"LanguageChanged", TranslationControllerChannels::LanguageChanged},
        {"RequestNextLanguage", TranslationNextLanguageButtonChannels::RequestNextLanguage},
        {"RequestPreviousLanguage", TranslationPreviousLanguageButtonChannels::RequestPreviousLanguage},
    };
    // The developer corner (the snapshot button listens to CanvasSpawned) is behind its feature.
    AssetDatabase::Main().Find<ZelkRemoteConfig>("ZelkRemoteConfig")->SetFeatureState("devtools", true);
    // The counts are compared with those from before Build, not with zero, because the channels
    // outlive the scene and may have other subscribers. With 1 before, a channel must show 2 or
    // more while the scene is live and 1 again after it. The entries of this vector follow the
    // order of the list above.
    std::vector<int> before;
    for (const auto& w : channels) before.push_back(w.channel.SubscriberCount());

    ASSERT_TRUE(Build());
    fixture.GoLive();
    fixture.StepFrames(2);  // the first stage spawns its blobs and canvas, which subscribe too
    // This check keeps the last one honest: a channel nobody in the scene subscribed to would also
    // end at its old count.
    for (size_t i = 0; i < std::size(channels); ++i)
        EXPECT_GT(channels[i].channel.SubscriberCount(), before[i]) << channels[i].name << " has a subscriber";

    // Unloaded here and not left to TearDown, as the counts have to be read after the scene is
    // gone.
    fixture.scene().Unload();
    for (size_t i = 0; i < std::size(channels); ++i)
        EXPECT_EQ(channels[i].channel.SubscriberCount(), before[i]) << channels[i].name;
}

TEST_F(MainSceneTest, PosesComeFromTheLayoutAloneAndButtonsFollowTheirSize) {
    // Three different edits: an object taken out whole, a button given a new size, and a label
    // given a font size of its own. The other entries stay as shipped.
    const std::string layout = EditedLayout([](auto& objects) {
        objects.erase("Studio/Palette");
        objects["UI/MainMenuWindow/StartGameButton"]["size"] = {300, 100};
        objects["UI/MainMenuWindow/Title/Label"]["fontSize"] = 70;
    });
    ASSERT_TRUE(Build(layout));
    EXPECT_EQ(Object("Studio/Palette").transform().localPosition(), Vec3::Zero())
        << "an object the layout leaves out keeps the identity pose";
    // The extra parentheses are needed: the preprocessor does not group by braces, so the commas
    // inside would split the macro's arguments. The tubes were not edited, which shows that the
    // file's other poses still apply.
    EXPECT_EQ(Object("Studio/PaintTubes").transform().localPosition(), (Vec3{0, 0.62f, -0.22f}));

    GameObject& start = Object("UI/MainMenuWindow/StartGameButton");
    EXPECT_EQ(start.GetComponent<RectTransform>()->sizeDelta, (Vec2{300, 100}));
    EXPECT_EQ(start.GetComponent<RectTransform>()->anchorMin, (Vec2{0.5f, 0}));
    // The edit sets neither the corner radius nor the label's font size. Both must come out of the
    // build for a button of 300 by 100: a radius of 30 and a font size of 42.
    EXPECT_FLOAT_EQ(start.GetComponent<Image>()->cornerRadius, 30);
    EXPECT_FLOAT_EQ(start.GetComponentInChildren<TextLabel>()->fontSize, 42);
    // Here the size is the one written in the layout, 70, as this label was given its own
    // "fontSize".
    EXPECT_FLOAT_EQ(Object("UI/MainMenuWindow/Title/Label").GetComponent<TextLabel>()->fontSize, 70);
}

TEST_F(MainSceneTest, AFontSizeIsForLabelsAndAboveZero) {
    // Zero is the nearest value that must be refused on a label. The 50 on "Title" would be a fine
    // size, but the object is no label, so there the key itself is the error.
    const std::string layout = EditedLayout([](auto& objects) {
        objects["UI/MainMenuWindow/Title/Label"]["fontSize"] = 0;
        objects["UI/MainMenuWindow/Title"]["fontSize"] = 50;
    });
    // Build reports failure, yet both errors below are expected from this one call: the first bad
    // entry must not hide the second.
    EXPECT_FALSE(Build(layout));
    EXPECT_EQ(fixture.log().Count(LogLevel::Error, "UI/MainMenuWindow/Title/Label.fontSize: must be above 0"), 1);
    EXPECT_EQ(fixture.log().Count(LogLevel::Error,
                                  "UI/MainMenuWindow/Title.fontSize: unknown layout key (position, "
                                  "rotation, scale, size, anchor, anchorMin, anchorMax, pivot)"),
              1);
}

TEST_F(MainSceneTest, AMissingLayoutFileIsASetUpErrorNamingIt) {
    // The same path string is used for the build and in the expected message, so the log has to
    // name the very file that was asked for.
    const std::string missing = kContent + "/layout/NoSuchLayout.json";
    EXPECT_FALSE(Build(missing));
    EXPECT_EQ(fixture.log().Count(LogLevel::Error, missing + ": missing"), 1);
}

TEST_F(MainSceneTest, ThePaintDecalTakesItsRadiusAndHardnessFromThePaintingConfig) {
    auto* painting = AssetDatabase::Main().Find<PaintingConfig>("PaintingConfig");
    ASSERT_NE(painting, nullptr);
    // Both values are set before Build, as the decal is read right after it with no frame run in
    // between. The config is the shared object in the database, the one the scene is built from.
    painting->paintDecalRadius = 21;
    painting->paintDecalHardness = 0.8f;
    ASSERT_TRUE(Build());
    const auto* decal = Object("Painting/PaintDecal").GetComponent<PaintDecal>();
    ASSERT_NE(decal, nullptr);
    // Exact comparison is fine even for the 0.8f: the value is expected to be carried over as it
    // is, not calculated.
    EXPECT_EQ(decal->radius, 21);
    EXPECT_EQ(decal->hardness, 0.8f);
}

TEST_F(MainSceneTest, TheContentFramesEveryPhaseTheRigMovesTheCameraAndTheSwitchesShowTheStoredState) {
    auto* camera = AssetDatabase::Main().Find<CameraConfig>("CameraConfig");
    ASSERT_NE(camera, nullptr);
    for (const char* id :
         {"MainMenu", "Gameplay", "Revealing", "Judges", "StageFinishedSuccess", "StageFinishedFailure"})
        EXPECT_NE(camera->GetCameraForState(id), nullptr) << id;
    // Only the sound effects are stored as off, before the scene is built. Music and haptics are
    // left without a stored value here, and the checks at the end expect them to be on.
    fixture.prefs().SetInt("SfxEnabled", 0);
    ASSERT_TRUE(Build());
    fixture.GoLive();
    // Six seconds give the camera the time to settle at the menu framing; the tolerances below are
    // too tight for a move still under way.
    fixture.StepSeconds(6);
    EXPECT_EQ(fixture.log().Count(LogLevel::Error), 0);

    // The menu framing, reached: the rig at its point, the camera at its
    // distance behind it, the lens from content.
    const CameraStateConfig& menu = *camera->GetCameraForState("MainMenu");
    const Vec3 at = Object("CameraRig").transform().position();
    EXPECT_NEAR(at.y, menu.movementOffset.y, 1e-3f);
    EXPECT_NEAR(at.z, menu.movementOffset.z, 1e-3f);
    const auto* lens = Object("CameraRig/Rotation/Distance/Main Camera").GetComponent<Camera>();
    ASSERT_EQ(Camera::main(), lens);
    // The straight distance from the rig's point is the same whichever way the rig is turned, so
    // the check needs no knowledge of the menu's rotation.
    EXPECT_NEAR((lens->transform().position() - at).Length(), menu.distance, 1e-3f);
    EXPECT_NEAR(lens->fieldOfView, menu.fieldOfView, 1e-2f);
    // The x of the clipping pair is the near plane.
    EXPECT_NEAR(lens->nearClipPlane, menu.clipping.x, 1e-4f);

    const auto* music = Object("MusicController").GetComponent<AudioSource>();
    // All three are needed for a theme that is heard: a muted source can still be playing, and one
    // that does not loop would stop at its end.
    EXPECT_TRUE(music->isPlaying() && music->loop && !music->mute) << "the theme loops, audibly";
    EXPECT_TRUE(Object("SFXController").GetComponent<AudioSource>()->mute);
    // A toggle without a sprite counts as not showing the icon, and the test for it comes first so
    // that name() is not called on null.
    auto shows = [&](const std::string& toggle, const char* icon) {
        const auto* image = Object("UI/SettingsWindow/Panel/Switches/" + toggle).GetComponent<Image>();
        return image->sprite && image->sprite->name() == icon;
    };
    // One switch off between two that are on shows that each icon follows its own setting.
    EXPECT_TRUE(shows("MusicEnabledToggle", "IconMusicOn"));
    EXPECT_TRUE(shows("SFXEnabledToggle", "IconSoundOff"));
    EXPECT_TRUE(shows("ToggleHapticsButton", "IconHapticsOn"));
}

TEST_F(MainSceneTest, TheContestObjectsHaveTheirStableNamesAndOneOfEachAfterManyStages) {
    ASSERT_TRUE(Build());
    fixture.GoLive();
    fixture.StepFrames(2);
    for (const char* name : {"NameInputField", "CharacterChangeNameButton", "EnemyCanvas", "PlayerNameLabel",
                             "EnemyNameLabel", "Judge0", "Judge1", "Judge2", "Judge3", "Judge4"})
        EXPECT_NE(fixture.scene().Find(name), nullptr) << name;
    GameObject& spawner = Object("Studio/JudgesTable/JudgesSpawner");
    // Fatal, because the loop near the end asks for the children 0 to 4 by index.
    ASSERT_EQ(spawner.transform().childCount(), 5) << "five seats under one spawner";
    // Twelve passes, won on the even stages and lost on the odd ones, so both results come up six
    // times. Each pass finishes a stage, asks for the next and runs one frame for the change to
    // take effect. Objects left behind by a stage would pile up and show in the counts below.
    for (int stage = 0; stage < 12; ++stage) {
        StagesControllerChannels::StageFinished.Raise(stage, stage % 2 == 0);  // a winner at the victory point
        ContinueButtonChannels::RequestNextStage.Raise();
        fixture.StepFrames(1);
    }
    EXPECT_EQ(Object("Studio/EnemyEasel/EnemyCanvasSpawner").transform().childCount(), 1);
    EXPECT_EQ(Object("Studio/CharacterSpawnPlayerPoint").transform().childCount(), 1);
    EXPECT_EQ(Object("Studio/CharacterSpawnEnemyPoint").transform().childCount(), 1);
    // The last pass, stage 11, is lost and the one before is won. The point must be empty either
    // way, since the next stage has been asked for and a winner may not stay on into it.
    EXPECT_EQ(Object("Studio/CharacterSpawnVictoryPoint").transform().childCount(), 0);
    // The judge sits under its seat, so the seats stay at five while their occupants change; a
    // seat with 2 would still hold a judge from an earlier stage.
    for (int seat = 0; seat < 5; ++seat)
        EXPECT_EQ(spawner.transform().GetChild(seat)->childCount(), 1) << "seat " << seat;
    // Warnings count too, so a stage change that works but complains fails the test.
    EXPECT_EQ(fixture.log().Count(LogLevel::Warning) + fixture.log().Count(LogLevel::Error), 0)
        << (fixture.log().entries.empty() ? "" : fixture.log().entries[0].message);
}

}  // namespace
}  // namespace pd
