// The buttons of the scene "Main" as built from the real layout on a
// 720 × 1280 phone screen: each is a comfortable tap target on the screen,
// none covers another of its window, and no window leaves a button where the
// window that follows it shows one of its own, so the second tap of a double
// tap never lands on the next phase's button (the finish button, which
// may take the start button's place, is hidden as a whole, caption and
// all, when painting starts).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/config/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/publisher/ZelkRemoteConfig.h"
#include "game/scenes/GameBoot.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/SceneLayout.h"
#include "game/stages/StartGameButtonChannels.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

constexpr float kMinTapTarget = 88;  // pixels at 720 wide

struct Target {
    std::string path;
    Rect rect;
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

class ButtonLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameOptions options;
        options.contentDir = PD_SOURCE_CONTENT_DIR;
        options.startScene.clear();  // the test builds the scene itself
        ASSERT_EQ(BootGame(options), 0);
        // Every button a player can meet: the offers are on.
        auto* features = AssetDatabase::Main().Find<ZelkRemoteConfig>("ZelkRemoteConfig");
        ASSERT_NE(features, nullptr);
        features->SetFeatureState("skipButton", true);
        features->SetFeatureState("rewardedVideo", true);
        ASSERT_TRUE(BuildMainScene(fixture.scene(), AssetDatabase::Main(),
                                   std::string(PD_SOURCE_CONTENT_DIR) + "/layout/Main.json"));
        fixture.GoLive();
        fixture.StepFrames(2);
    }
    void TearDown() override {
        fixture.scene().Unload();
        ShutdownGame();
    }
    std::vector<Target> Buttons(const std::string& window) {
        std::vector<Target> out;
        GameObject* w = FindByPath(fixture.scene(), "UI/" + window);
        EXPECT_NE(w, nullptr) << window;
        if (!w) return out;
        for (Selectable* s : w->GetComponentsInChildren<Selectable>())
            out.push_back({s->gameObject().Path(), s->gameObject().GetComponent<RectTransform>()->GetWorldRect()});
        EXPECT_FALSE(out.empty()) << window;
        return out;
    }

    testing::SceneFixture fixture{/*live=*/false};
};

TEST_F(ButtonLayoutTest, EveryButtonIsALargeTapTargetOnTheScreenAndClearOfTheOthersInItsWindow) {
    const Rect screen{0, 0, 720, 1280};
    for (const char* window :
         {"MainMenuWindow", "GameplayWindow", "StageFinishedWindow", "SettingsWindow", "QuitGameWindow"}) {
        const std::vector<Target> buttons = Buttons(window);
        for (size_t i = 0; i < buttons.size(); ++i) {
            const Target& b = buttons[i];
            EXPECT_GE(b.rect.width, kMinTapTarget) << b.path;
            EXPECT_GE(b.rect.height, kMinTapTarget) << b.path;
            EXPECT_TRUE(b.rect.xMin() >= screen.xMin() && b.rect.xMax() <= screen.xMax() &&
                        b.rect.yMin() >= screen.yMin() && b.rect.yMax() <= screen.yMax())
                << b.path << " leaves the screen";
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(Overlap(b.rect, buttons[j].rect)) << b.path << " covers " << buttons[j].path;
        }
    }
    const auto finished = Buttons("StageFinishedWindow");
    EXPECT_TRUE(std::any_of(finished.begin(), finished.end(), [](const Target& t) {
        return t.path.find("RewardedVideoButton") != std::string::npos;
    })) << "the offer's button is among those checked";
}

TEST_F(ButtonLayoutTest, NoWindowLeavesAButtonWhereTheWindowAfterItShowsOne) {
    // The buttons that end a window (all of them unless one is named), and
    // the window that shows next.
    const struct {
        const char* before;
        const char* closer;
        const char* after;
    } steps[] = {
        {"StageFinishedWindow", nullptr, "MainMenuWindow"},  // continue, then the next stage's menu
        {"MainMenuWindow", "StartGameButton", "GameplayWindow"},
        {"SettingsWindow", "SettingsCloseButton", "MainMenuWindow"},
        {"QuitGameWindow", "QuitCancelButton", "MainMenuWindow"},
        {"QuitGameWindow", "QuitCancelButton", "GameplayWindow"},
    };
    // The finish button only shows after seconds of painting, long after
    // the start tap: it may sit where the start button was.
    const std::string finish = "UI/GameplayWindow/PaintingFinishButton";
    for (const auto& s : steps)
        for (const Target& a : Buttons(s.before)) {
            if (s.closer && a.path.find(s.closer) == std::string::npos) continue;
            for (const Target& b : Buttons(s.after))
                if (b.path != finish) {
                    EXPECT_FALSE(Overlap(a.rect, b.rect)) << a.path << " sits where " << b.path << " appears next";
                }
        }
    StartGameButtonChannels::RequestGameStart.Raise();
    fixture.StepFrames(1);
    GameObject* finishButton = FindByPath(fixture.scene(), finish);
    ASSERT_NE(finishButton, nullptr);
    EXPECT_FALSE(finishButton->GetComponent<Selectable>()->IsInteractable()) << "hidden when painting starts";
    const auto* fade = finishButton->GetComponent<CanvasGroup>();
    ASSERT_NE(fade, nullptr) << "the caption fades with the button";
    EXPECT_EQ(fade->alpha, 0.0f);
}

}  // namespace
}  // namespace pd
