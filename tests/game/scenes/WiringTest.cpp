// The two scenes as the game builds them, checked against how the game's
// components are meant to meet:
//   - every component type the game defines (each PD_COMPONENT under game/)
//     is attached at least once, in its scene and in its place (on, in or
//     under the object that carries what it works with);
//   - the attach orders the game relies on hold;
//   - after the first frame of "Main", every channel has exactly the
//     subscribers it is meant to have: one per live component of each
//     listening type, and nothing else.
// A new component type or channel fails here until it is added to the
// tables below. Every feature is switched on, so the gated parts are built.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Channel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/widgets/Window.h"
#include "tests/support/GameSession.h"

namespace pd {
namespace {

// ---- Where each component goes ------------------------------------------------

/// Where a component type goes. `place` says what its object must have, as
/// one or more alternatives separated by "|":
///   ""       anywhere in the scene
///   "on:X"   a component X on the same object
///   "in:X"   X on the same object or an ancestor
///   "under:X" X on an ancestor (the component is made below it)
///   "holds:X" X on the same object or a descendant
struct Placement {
    const char* type;
    const char* scene;
    const char* place;
};

constexpr Placement kPlacements[] = {
    // The loading scene: SDK set-up, feature flags, boot loader.
    {"ZelkInitializer", "Loading", ""},
    {"ZelkGameLoader", "Loading", ""},
    {"ZelkRemoteConfigController", "Loading", ""},
    // Stage flow and the stage HUD.
    {"StagesController", "Main", ""},
    {"StartGameButton", "Main", "in:MainMenuWindow"},
    {"SkipStageButton", "Main", "in:GameplayWindow"},
    {"ContinueButton", "Main", "in:StageFinishedWindow"},
    {"CurrentStageLabel", "Main", "in:Window"},
    {"NextStageLabel", "Main", "in:Window"},
    {"StageResultLabel", "Main", "in:StageFinishedWindow"},
    {"UITutorialLabel", "Main", "in:GameplayWindow"},
    {"StageProgressBar", "Main", "in:Window"},
    {"NextStageLabelBackground", "Main", "in:Window"},
    {"StageFinishedConfettiController", "Main", "on:ParticleSystem"},
    // Windows and navigation.
    {"Window", "Main", ""},
    {"WindowPopUpAnimation", "Main", "under:Window"},
    {"WindowCloseButton", "Main", "in:Window"},
    {"WindowOpenButton", "Main", "on:Button"},
    {"MainMenuWindow", "Main", "on:Window"},
    {"GameplayWindow", "Main", "on:Window"},
    {"RevealingWindow", "Main", "on:Window"},
    {"JudgesWindow", "Main", "on:Window"},
    {"StageFinishedWindow", "Main", "on:Window"},
    {"SettingsWindow", "Main", "on:Window"},
    {"SettingsOpenButton", "Main", "on:Button"},
    {"PhysicalButtonController", "Main", ""},
    {"PhysicalButton", "Main", "in:Window"},
    {"QuitGameWindow", "Main", "on:Window"},
    {"QuitGameButton", "Main", "in:QuitGameWindow"},
    // Camera.
    {"CameraController", "Main", ""},
    {"CameraView", "Main", "holds:Camera"},
    // Painting.
    {"InputController", "Main", ""},
    {"PaintingController", "Main", "holds:PaintDecal"},
    {"PaintingToolView", "Main", ""},
    {"PaintingToolTipView", "Main", "on:PaintingToolView"},
    {"PaintingRaycastController", "Main", "in:RayPainter"},
    {"PaletteView", "Main", ""},
    {"PaintColorView", "Main", "under:PaletteView"},
    {"PaintTubesController", "Main", "on:Animator"},
    {"PaintTubeView", "Main", "under:PaintTubesController"},
    {"PaintingCanvasSpawnerView", "Main", ""},
    {"PaintableCanvasView", "Main", "under:PaintingCanvasSpawnerView"},
    {"PaintingFinishButtonView", "Main", "in:GameplayWindow"},
    {"PaintingSaveAsTextureButton", "Main", "on:Button"},
    // Contest.
    {"DisplayController", "Main", ""},
    {"DisplayStandView", "Main", ""},
    {"DisplayItemView", "Main", "under:DisplayStandView"},
    {"DisplayCurtainView", "Main", "on:Animator"},
    {"EnemyController", "Main", ""},
    {"EnemyCanvasSpawnerView", "Main", ""},
    {"EnemyCanvasView", "Main", "under:EnemyCanvasSpawnerView"},
    {"EnemyNameLabelView", "Main", "on:TextLabel"},
    {"CharactersController", "Main", ""},
    {"CharacterView", "Main", "under:CharacterSpawnPlayerPointView|under:CharacterSpawnEnemyPointView"},
    {"CharacterSpawnPlayerPointView", "Main", ""},
    {"CharacterSpawnEnemyPointView", "Main", ""},
    {"CharacterSpawnVictoryPointView", "Main", ""},
    {"CharacterPlayerNameLabel", "Main", "on:TextLabel"},
    {"CharacterChangeNameButton", "Main", "on:Button"},
    {"InputFieldPlaceholder", "Main", "on:TextLabel"},
    {"RevealingController", "Main", ""},
    {"RevealingHintLabel", "Main", "on:TextLabel"},
    {"JudgesController", "Main", ""},
    {"JudgesSpawner", "Main", ""},
    {"JudgeSpawnPointView", "Main", "in:JudgesSpawner"},
    {"JudgeView", "Main", "under:JudgeSpawnPointView"},
    {"JudgeVotingCardView", "Main", "under:JudgeView"},
    // Localisation.
    {"TranslationController", "Main", ""},
    {"TranslatableUILabel", "Main", "on:TextLabel"},
    {"Translatable3DLabel", "Main", "on:TextLabel"},
    {"TranslationCurrentLanguageLabel", "Main", "in:SettingsWindow"},
    {"TranslationNextLanguageButton", "Main", "in:SettingsWindow"},
    {"TranslationPreviousLanguageButton", "Main", "in:SettingsWindow"},
    // Audio and haptics.
    {"MusicController", "Main", "on:AudioSource"},
    {"SFXController", "Main", "on:AudioSource"},
    {"MusicEnabledToggle", "Main", "in:SettingsWindow"},
    {"SFXEnabledToggle", "Main", "in:SettingsWindow"},
    {"SFXButton", "Main", "on:Button"},
    {"HapticFeedbackController", "Main", ""},
    {"HapticFeedbackButton", "Main", "on:Button"},
    {"ToggleHapticsButton", "Main", "in:SettingsWindow"},
    // Publisher integration.
    {"ZelkDestroyOnFeatureDisabled", "Main", ""},
    {"ZelkDestroyOnFeatureEnabled", "Main", ""},
    {"ZelkRemoteVersionLabel", "Main", "in:SettingsWindow"},
    {"ZelkPrivacyPolicyButton", "Main", "in:SettingsWindow"},
    {"ZelkTermsOfUseButton", "Main", "in:SettingsWindow"},
    {"AnalyticsController", "Main", ""},
    {"AdsController", "Main", ""},
    {"RewardedVideoButton", "Main", "in:Window"},
    {"RewardedVideoCanvasGroup", "Main", "in:Window"},
    // Developer tools.
    {"ScriptableInspectorWindow", "Main", "on:Window"},
    {"ScriptableInspectorList", "Main", "in:ScriptableInspectorWindow"},
    {"ScriptableInspectorNameWidget", "Main", "under:ScriptableInspectorList"},
    {"ScriptableInspectorFieldWidget", "Main", "under:ScriptableInspectorList"},
    {"DebugPreferenceToggle", "Main", "on:Toggle"},
};

// ---- Who listens to each channel ------------------------------------------------

/// A channel and the component types whose every live instance subscribes
/// to it once. The per-window channels list the types that subscribe to
/// their own window's (the nearest one on their object or above).
struct Listening {
    const char* channel;
    std::vector<const char*> subscribers;
};

const std::vector<Listening> kListening = {
    // Stage flow.
    {"StagesController.RequestStageSpawn",
     {"MainMenuWindow", "CurrentStageLabel", "UITutorialLabel", "StageFinishedConfettiController", "CameraController",
      "PaintingCanvasSpawnerView", "DisplayController", "DisplayCurtainView", "EnemyController",
      "EnemyCanvasSpawnerView", "CharactersController", "CharacterSpawnVictoryPointView", "JudgesController",
      "AnalyticsController"}},
    {"StagesController.StageStarted",
     {"MainMenuWindow", "NextStageLabel", "CameraController", "PaletteView", "PaintTubesController",
      "PaintingFinishButtonView", "DisplayCurtainView", "CharacterSpawnPlayerPointView", "CharacterSpawnEnemyPointView",
      "AnalyticsController", "DisplayStandView"}},
    {"StagesController.StageProgressChanged", {"StageProgressBar", "NextStageLabelBackground"}},
    {"StagesController.StageFinished",
     {"StageFinishedWindow", "StageResultLabel", "StageFinishedConfettiController", "CameraController",
      "CharactersController", "SFXController", "HapticFeedbackController", "AdsController", "AnalyticsController",
      "GameplayWindow"}},
    {"StartGameButton.RequestGameStart", {"StagesController", "GameplayWindow"}},
    {"SkipStageButton.SkipRequested", {"StagesController"}},
    {"ContinueButton.RequestNextStage", {"StagesController", "StageFinishedWindow"}},
    {"StageFinishedConfettiController.Fired", {"HapticFeedbackController"}},
    // Windows, navigation and camera.
    {"Window.Opened",
     {"WindowPopUpAnimation", "ContinueButton", "SettingsWindow", "RewardedVideoButton", "RewardedVideoCanvasGroup",
      "ScriptableInspectorWindow", "StartGameButton"}},
    {"Window.Closed", {"WindowPopUpAnimation", "SettingsWindow", "ScriptableInspectorWindow"}},
    {"SettingsOpenButton.SettingsWindowRequested", {"SettingsWindow"}},
    {"SettingsWindow.RequestInputBlock", {}},
    {"PhysicalButtonController.ButtonPressed", {"QuitGameWindow", "PhysicalButton"}},
    {"CameraView.CameraSpawned", {"CameraController"}},
    // Painting.
    {"InputController.OnDrag", {"PaintingController"}},
    {"PaintingController.ToolMoveRequested", {"PaintingToolView", "PaintingToolTipView", "HapticFeedbackController"}},
    {"PaintingController.PaintingReadyChanged", {"PaintingToolView"}},
    {"PaintingController.IsPaintingChanged",
     {"PaintingToolTipView", "PaintingRaycastController", "PaintingFinishButtonView", "HapticFeedbackController"}},
    {"PaintingController.ColorChanged", {"PaintColorView", "PaintingToolTipView"}},
    {"PaintingController.PaintingFinished", {"GameplayWindow", "RevealingController"}},
    {"PaintingToolView.WorldPositionChanged", {"PaintingRaycastController"}},
    {"PaintColorView.RequestColorSelect", {"PaintingController"}},
    {"PaintColorView.PaintTouched", {"PaintingToolView"}},
    {"PaintingCanvasSpawnerView.CanvasSpawned",
     {"PaintingSaveAsTextureButton", "CharactersController", "RevealingController", "JudgesController"}},
    {"PaintingFinishButtonView.FinishPaintingRequested", {"PaintingController"}},
    // Contest.
    {"DisplayController.DisplayItemSpawnRequested",
     {"DisplayStandView", "PaintingController", "PaletteView", "PaintTubesController", "PaintingSaveAsTextureButton",
      "EnemyController", "AnalyticsController"}},
    {"EnemyController.EnemyNameDefined", {"EnemyNameLabelView"}},
    {"EnemyController.RequestTextureApply", {"EnemyCanvasView"}},
    {"EnemyCanvasSpawnerView.CanvasSpawned", {"CharactersController", "RevealingController", "JudgesController"}},
    {"CharactersController.RequestPlayerCharacterSpawn", {"CharacterSpawnPlayerPointView"}},
    {"CharactersController.RequestEnemyCharacterSpawn", {"CharacterSpawnEnemyPointView"}},
    {"CharactersController.RequestSpawnWinningCharacter", {"CharacterSpawnVictoryPointView"}},
    {"CharactersController.PlayerNameChanged", {"CharacterPlayerNameLabel"}},
    {"CharacterChangeNameButton.ChangeNameRequested", {"CharactersController"}},
    {"RevealingController.RevealingStarted",
     {"RevealingWindow", "CameraController", "EnemyController", "CharacterSpawnPlayerPointView",
      "CharacterSpawnEnemyPointView"}},
    {"RevealingController.RevealingFinished", {"RevealingWindow", "JudgesController"}},
    {"JudgesController.SpawnJudgesRequested", {"JudgesSpawner"}},
    {"JudgesController.JudgingStarted", {"JudgesWindow", "CameraController"}},
    {"JudgesController.JudgeDecided", {"JudgeView"}},
    {"JudgesController.JudgingFinished", {"StagesController", "JudgesWindow"}},
    // Settings, localisation, audio, haptics and publisher.
    {"TranslationController.LanguageChanged",
     {"CurrentStageLabel", "NextStageLabel", "Translatable3DLabel", "TranslatableUILabel",
      "TranslationCurrentLanguageLabel", "RevealingHintLabel"}},
    {"TranslationNextLanguageButton.RequestNextLanguage", {"TranslationController"}},
    {"TranslationPreviousLanguageButton.RequestPreviousLanguage", {"TranslationController"}},
    {"MusicEnabledToggle.MusicToggle", {"MusicController"}},
    {"MusicController.MusicEnabled", {"MusicEnabledToggle"}},
    {"SFXEnabledToggle.SfxToggled", {"SFXController"}},
    {"SFXController.SoundEffectsEnabled", {"SFXEnabledToggle"}},
    {"SFXButton.RequestPositiveSoundEffect", {"SFXController"}},
    {"SFXButton.RequestNegativeSoundEffect", {"SFXController"}},
    {"SFXButton.RequestPurchaseSoundEffect", {"SFXController"}},
    {"HapticFeedbackButton.RequestHapticFeedback", {"HapticFeedbackController"}},
    {"ToggleHapticsButton.HapticsToggled", {"HapticFeedbackController"}},
    {"ZelkRemoteConfigController.RemoteConfigLoaded", {"ZelkGameLoader"}},
    {"AdsController.InterstitialImpression", {}},
    {"AdsController.InterstitialCompleted", {}},
    {"AdsController.RewardedVideoImpression", {"AnalyticsController"}},
    {"AdsController.RewardedVideoCompleted", {"AnalyticsController"}},
    {"RewardedVideoButton.RewardedLocation", {"AnalyticsController"}},
    {"RewardedVideoCanvasGroup.RewardedLocation", {"AnalyticsController"}},
    // The publisher SDK's events (the remote fetch only while no override decides).
    {"PublisherSdk.RemoteConsentModeReady", {"StagesController"}},
    {"PublisherSdk.RemoteFetchCompleted", {"ZelkRemoteConfigController"}},
    {"PublisherSdk.PauseGameMusic", {"HapticFeedbackController"}},
};

// ---- Helpers ------------------------------------------------------------------

/// Every PD_COMPONENT(Type) of the game's sources.
std::set<std::string> GameComponentTypes() {
    const std::filesystem::path game = std::filesystem::path(PD_SOURCE_CONTENT_DIR).parent_path() / "game";
    const std::string declaration = "PD_COMPONENT(";
    const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::set<std::string> types;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (size_t at = s.find(declaration); at != std::string::npos; at = s.find(declaration, at + 1)) {
            const size_t first = at + declaration.size();
            size_t last = first;
            while (last < s.size() && isWordChar(s[last])) ++last;
            if (last > first && last < s.size() && s[last] == ')') types.insert(s.substr(first, last - first));
        }
    }
    return types;
}

bool Carries(const GameObject& o, const std::string& type) {
    for (const auto& c : o.components())
        if (type == c->TypeName()) return true;
    return false;
}

bool Holds(const GameObject& o, const std::string& type) {
    if (Carries(o, type)) return true;
    for (const auto& child : o.children())
        if (Holds(*child, type)) return true;
    return false;
}

bool IsAt(const GameObject& o, const std::string& place) {
    if (place.empty()) return true;
    std::stringstream alternatives(place);
    for (std::string one; std::getline(alternatives, one, '|');) {
        const size_t colon = one.find(':');
        const std::string how = one.substr(0, colon), what = one.substr(colon + 1);
        bool at = false;
        if (how == "on") at = Carries(o, what);
        if (how == "holds") at = Holds(o, what);
        if (how == "in" || how == "under")
            for (const Transform* t = how == "in" ? &o.transform() : o.transform().parent(); t && !at; t = t->parent())
                at = Carries(t->gameObject(), what);
        if (at) return true;
    }
    return false;
}

/// The types attached in the open scene now, with the paths of their objects.
std::multimap<std::string, const GameObject*> Attached(const Scene& scene) {
    std::multimap<std::string, const GameObject*> out;
    for (const Component* c : scene.attachedComponents())
        if (c) out.emplace(c->TypeName(), &c->gameObject());
    return out;
}

const Window* NearestWindow(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (const auto* w = t->gameObject().GetComponent<Window>()) return w;
    return nullptr;
}

class WiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.booted());
        loading = Attached(*game.scene());
        for (const Component* c : game.scene()->attachedComponents())
            if (c) loadingOrder.emplace_back(c->TypeName());
        ASSERT_EQ(game.scene()->name(), "Loading");
        ASSERT_TRUE(game.FramesUntil([&] { return game.scene()->name() == "Main"; }, 10 * 60));
        // Before its first frame (gated objects still there), then after it
        // (the first stage's canvases, blobs, characters and judges made).
        mainBeforeFirstFrame = Attached(*game.scene());
        for (const Component* c : game.scene()->attachedComponents())
            if (c) mainOrder.emplace_back(c->TypeName());
        game.Frame();
        mainAfterFirstFrame = Attached(*game.scene());
    }

    // Every feature on: the override preference fixes them, one cell each.
    testing::GameSession game{"Loading", 1, [](MemoryPreferencesStore& prefs) {
                                  prefs.SetString("overrideTestGroup", "1;1;1;1;1;1;1;1;1;1;1;1");
                              }};
    std::multimap<std::string, const GameObject*> loading, mainBeforeFirstFrame, mainAfterFirstFrame;
    std::vector<std::string> loadingOrder, mainOrder;
};

TEST_F(WiringTest, EveryComponentTypeIsAttachedInItsSceneAndPlace) {
    std::set<std::string> listed;
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.type);
        EXPECT_TRUE(listed.insert(p.type).second) << "listed twice";
        const bool inLoading = std::string(p.scene) == "Loading";
        std::vector<const GameObject*> objects;
        for (const auto* snapshot :
             inLoading ? std::vector{&loading} : std::vector{&mainBeforeFirstFrame, &mainAfterFirstFrame})
            for (auto [it, end] = snapshot->equal_range(p.type); it != end; ++it) objects.push_back(it->second);
        ASSERT_FALSE(objects.empty()) << "not attached in the scene " << p.scene;
        EXPECT_TRUE(std::any_of(objects.begin(), objects.end(), [&](const GameObject* o) { return IsAt(*o, p.place); }))
            << "attached at " << objects.front()->Path() << ", never " << p.place;
    }
    for (const std::string& type : GameComponentTypes())
        EXPECT_TRUE(listed.count(type)) << type << " is a component of the game missing from kPlacements";
}

TEST_F(WiringTest, AttachOrdersTheGameReliesOn) {
    auto first = [](const std::vector<std::string>& order, const std::string& type) {
        return std::find(order.begin(), order.end(), type) - order.begin();
    };
    // The back key reaches the quit window before any button bound to it.
    ASSERT_FALSE(mainOrder.empty());
    EXPECT_EQ(mainOrder.front(), "QuitGameWindow");
    // The SDK is set up first; the loader listens before the remote
    // configuration's first check, which may resolve inside its attach step.
    EXPECT_LT(first(loadingOrder, "ZelkInitializer"), first(loadingOrder, "ZelkGameLoader"));
    EXPECT_LT(first(loadingOrder, "ZelkGameLoader"), first(loadingOrder, "ZelkRemoteConfigController"));
    // The blobs are spawned before the painting controller preselects the
    // item's first colour, so that blob shows as selected.
    EXPECT_LT(first(mainOrder, "PaletteView"), first(mainOrder, "PaintingController"));
}

TEST_F(WiringTest, EveryChannelHasTheSubscribersItIsMeantToHaveAfterTheFirstFrame) {
    std::map<const void*, const Component*> byAddress;
    std::map<std::string, int> instances;
    for (const Component* c : game.scene()->attachedComponents()) {
        if (!c) continue;
        byAddress[dynamic_cast<const void*>(c)] = c;
        byAddress[c] = c;
        ++instances[c->TypeName()];
    }
    std::map<std::string, const Listening*> table;
    for (const Listening& l : kListening) table[l.channel] = &l;

    std::set<std::string> seen;
    ChannelBase::ForEachLive([&](const ChannelBase& channel) {
        const std::string name = channel.name();
        if (name.empty()) return;  // UI listener lists
        seen.insert(name);
        SCOPED_TRACE(name + (channel.ownerObject() ? " of " + channel.ownerObject()->Path() : ""));
        const auto row = table.find(name);
        ASSERT_NE(row, table.end()) << "a channel of the game missing from kListening";
        std::map<std::string, int> actual, expected;
        for (int i = 1; i < channel.SubscriberCount(); ++i) {
            const auto c = byAddress.find(channel.ReceiverAt(i));
            ++actual[c == byAddress.end() ? "(not a component of the scene)" : c->second->TypeName()];
        }
        const bool perWindow = channel.ownerObject() != nullptr;
        for (const char* type : row->second->subscribers) {
            if (!perWindow) {
                if (instances[type]) expected[type] = instances[type];
                continue;
            }
            // A window's own channel: the listening components it is the nearest window of.
            for (const Component* c : game.scene()->attachedComponents())
                if (c && std::string(c->TypeName()) == type) {
                    const Window* w = NearestWindow(c->gameObject());
                    if (w && &w->gameObject() == channel.ownerObject()) ++expected[type];
                }
        }
        int count = 0;
        for (const auto& [type, n] : expected) count += n;
        EXPECT_EQ(channel.SubscriberCount() - 1, count) << "live subscriptions";
        EXPECT_EQ(actual, expected) << "subscribers by type";
    });
    for (const Listening& l : kListening) EXPECT_TRUE(seen.count(l.channel)) << l.channel << " is not alive";
    // Every listening type of the table is in the scene, so no count above is
    // trivially zero; the loading scene's two are gone with it.
    for (const Listening& l : kListening)
        for (const char* type : l.subscribers) {
            if (std::string(type) == "ZelkGameLoader" || std::string(type) == "ZelkRemoteConfigController") continue;
            EXPECT_GT(instances[type], 0) << type << " (listens to " << l.channel << ") is not in the scene";
        }
}

}  // namespace
}  // namespace pd
