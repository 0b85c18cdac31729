// The scene "Main" built from the real content: its components give back
// every subscription when the scene goes, its poses come from the layout
// file alone, and the paint decal takes its shape from the painting config.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/config/AssetDatabase.h"
#include "engine/config/JsonText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/contest/DisplayControllerChannels.h"
#include "game/contest/JudgesControllerChannels.h"
#include "game/contest/RevealingControllerChannels.h"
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
#include "game/scenes/GameBoot.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/SceneLayout.h"
#include "game/stages/ContinueButtonChannels.h"
#include "game/stages/SkipStageButtonChannels.h"
#include "game/stages/StagesControllerChannels.h"
#include "game/stages/StartGameButtonChannels.h"
#include "game/ui/PhysicalButtonControllerChannels.h"
#include "game/ui/SettingsOpenButtonChannels.h"
#include "packages/meshpaint/PaintDecal.h"
#include "packages/publisher_sdk/PublisherSdk.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

const std::string kContent = PD_SOURCE_CONTENT_DIR;
const std::string kLayout = kContent + "/layout/Main.json";

class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameOptions options;
        options.contentDir = kContent;
        ASSERT_EQ(BootGame(options), 0);
    }
    void TearDown() override {
        fixture.scene().Unload();
        ShutdownGame();
        std::error_code ec;
        if (!_written.empty()) std::filesystem::remove(_written, ec);
    }

    bool Build(const std::string& layout = kLayout) {
        return BuildMainScene(fixture.scene(), AssetDatabase::Main(), layout);
    }
    /// The real layout with `edit` applied to its "objects", written to a scratch file.
    template <class Edit>
    std::string EditedLayout(Edit edit) {
        std::string text, error;
        EXPECT_TRUE(ReadTextFile(kLayout, text, &error)) << error;
        auto layout = ParseJsonText(text, &error);
        edit((*layout)["objects"]);
        _written = (std::filesystem::temp_directory_path() / ("pd-main-layout-" + std::to_string(::getpid()) + ".json"))
                       .string();
        std::ofstream(_written) << layout->dump(2);
        return _written;
    }
    GameObject& Object(const std::string& path) {
        GameObject* o = FindByPath(fixture.scene(), path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    testing::SceneFixture fixture{/*live=*/false};

private:
    std::string _written;
};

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
        {"StageProgressChanged", StagesControllerChannels::StageProgressChanged},
        {"LanguageChanged", TranslationControllerChannels::LanguageChanged},
        {"RequestNextLanguage", TranslationNextLanguageButtonChannels::RequestNextLanguage},
        {"RequestPreviousLanguage", TranslationPreviousLanguageButtonChannels::RequestPreviousLanguage},
    };
    std::vector<int> before;
    for (const auto& w : channels) before.push_back(w.channel.SubscriberCount());

    ASSERT_TRUE(Build());
    fixture.GoLive();
    fixture.StepFrames(2);  // the first stage spawns its blobs and canvas, which subscribe too
    for (size_t i = 0; i < std::size(channels); ++i)
        EXPECT_GT(channels[i].channel.SubscriberCount(), before[i]) << channels[i].name << " has a subscriber";

    fixture.scene().Unload();
    for (size_t i = 0; i < std::size(channels); ++i)
        EXPECT_EQ(channels[i].channel.SubscriberCount(), before[i]) << channels[i].name;
}

TEST_F(MainSceneTest, PosesComeFromTheLayoutAloneAndButtonsFollowTheirSize) {
    const std::string layout = EditedLayout([](auto& objects) {
        objects.erase("Studio/Palette");
        objects["UI/MainMenuWindow/StartGameButton"]["size"] = {300, 100};
        objects["UI/MainMenuWindow/Title/Label"]["fontSize"] = 70;
    });
    ASSERT_TRUE(Build(layout));
    EXPECT_EQ(Object("Studio/Palette").transform().localPosition(), Vec3::Zero())
        << "an object the layout leaves out keeps the identity pose";
    EXPECT_EQ(Object("Studio/PaintTubes").transform().localPosition(), (Vec3{0, 0.62f, -0.22f}));

    GameObject& start = Object("UI/MainMenuWindow/StartGameButton");
    EXPECT_EQ(start.GetComponent<RectTransform>()->sizeDelta, (Vec2{300, 100}));
    EXPECT_EQ(start.GetComponent<RectTransform>()->anchorMin, (Vec2{0.5f, 0}));
    EXPECT_FLOAT_EQ(start.GetComponent<Image>()->cornerRadius, 30);
    EXPECT_FLOAT_EQ(start.GetComponentInChildren<TextLabel>()->fontSize, 42);
    EXPECT_FLOAT_EQ(Object("UI/MainMenuWindow/Title/Label").GetComponent<TextLabel>()->fontSize, 70);
}

TEST_F(MainSceneTest, AFontSizeIsForLabelsAndAboveZero) {
    const std::string layout = EditedLayout([](auto& objects) {
        objects["UI/MainMenuWindow/Title/Label"]["fontSize"] = 0;
        objects["UI/MainMenuWindow/Title"]["fontSize"] = 50;
    });
    EXPECT_FALSE(Build(layout));
    EXPECT_EQ(fixture.log().Count(LogLevel::Error, "UI/MainMenuWindow/Title/Label.fontSize: must be above 0"), 1);
    EXPECT_EQ(fixture.log().Count(LogLevel::Error,
                                  "UI/MainMenuWindow/Title.fontSize: unknown layout key (position, "
                                  "rotation, scale, size, anchor, anchorMin, anchorMax, pivot)"),
              1);
}

TEST_F(MainSceneTest, AMissingLayoutFileIsASetUpErrorNamingIt) {
    const std::string missing = kContent + "/layout/NoSuchLayout.json";
    EXPECT_FALSE(Build(missing));
    EXPECT_EQ(fixture.log().Count(LogLevel::Error, missing + ": missing"), 1);
}

TEST_F(MainSceneTest, ThePaintDecalTakesItsRadiusAndHardnessFromThePaintingConfig) {
    auto* painting = AssetDatabase::Main().Find<PaintingConfig>("PaintingConfig");
    ASSERT_NE(painting, nullptr);
    painting->paintDecalRadius = 21;
    painting->paintDecalHardness = 0.8f;
    ASSERT_TRUE(Build());
    const auto* decal = Object("Painting/PaintDecal").GetComponent<PaintDecal>();
    ASSERT_NE(decal, nullptr);
    EXPECT_EQ(decal->radius, 21);
    EXPECT_EQ(decal->hardness, 0.8f);
}

}  // namespace
}  // namespace pd
