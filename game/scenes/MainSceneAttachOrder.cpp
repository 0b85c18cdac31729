// The attach order of the scene "Main": every component the scene adds to
// the builders' objects, one a line, in the order the scene attaches them.
// A channel's subscribers run in the order they subscribed, which is this
// order, so it decides who reacts first to a raise; the comments mark where
// that matters. (The builders' own art and UI components attach before all
// of these, in the order the builders made them.) Each component's set-up
// lives in the builder's wiring step, not here.

#include "game/scenes/MainSceneAttachOrder.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/audio/MusicController.h"
#include "game/audio/MusicEnabledToggle.h"
#include "game/audio/SFXButton.h"
#include "game/audio/SFXController.h"
#include "game/audio/SFXEnabledToggle.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraView.h"
#include "game/contest/CharacterChangeNameButton.h"
#include "game/contest/CharacterPlayerNameLabel.h"
#include "game/contest/CharacterSpawnEnemyPointView.h"
#include "game/contest/CharacterSpawnPlayerPointView.h"
#include "game/contest/CharacterSpawnVictoryPointView.h"
#include "game/contest/CharactersController.h"
#include "game/contest/DisplayController.h"
#include "game/contest/DisplayCurtainView.h"
#include "game/contest/DisplayStandView.h"
#include "game/contest/EnemyCanvasSpawnerView.h"
#include "game/contest/EnemyController.h"
#include "game/contest/EnemyNameLabelView.h"
#include "game/contest/JudgeSpawnPointView.h"
#include "game/contest/JudgesController.h"
#include "game/contest/JudgesSpawner.h"
#include "game/contest/RevealingController.h"
#include "game/contest/RevealingHintLabel.h"
#include "game/devtools/DebugPreferenceToggle.h"
#include "game/devtools/ScriptableInspectorList.h"
#include "game/devtools/ScriptableInspectorWindow.h"
#include "game/haptics/HapticFeedbackButton.h"
#include "game/haptics/HapticFeedbackController.h"
#include "game/haptics/ToggleHapticsButton.h"
#include "game/localisation/Translatable3DLabel.h"
#include "game/localisation/TranslatableUILabel.h"
#include "game/localisation/TranslationController.h"
#include "game/localisation/TranslationCurrentLanguageLabel.h"
#include "game/localisation/TranslationNextLanguageButton.h"
#include "game/localisation/TranslationPreviousLanguageButton.h"
#include "game/painting/InputController.h"
#include "game/painting/PaintTubesController.h"
#include "game/painting/PaintingCanvasSpawnerView.h"
#include "game/painting/PaintingController.h"
#include "game/painting/PaintingFinishButtonView.h"
#include "game/painting/PaintingSaveAsTextureButton.h"
#include "game/painting/PaletteView.h"
#include "game/publisher/AdsController.h"
#include "game/publisher/AnalyticsController.h"
#include "game/publisher/RewardedVideoButton.h"
#include "game/publisher/RewardedVideoCanvasGroup.h"
#include "game/publisher/ZelkFeatureGate.h"
#include "game/publisher/ZelkLegalPageButton.h"
#include "game/publisher/ZelkRemoteVersionLabel.h"
#include "game/scenes/GameTemplates.h"
#include "game/stages/ContinueButton.h"
#include "game/stages/CurrentStageLabel.h"
#include "game/stages/NextStageLabel.h"
#include "game/stages/NextStageLabelBackground.h"
#include "game/stages/SkipStageButton.h"
#include "game/stages/StageFinishedConfettiController.h"
#include "game/stages/StageProgressBar.h"
#include "game/stages/StageResultLabel.h"
#include "game/stages/StagesController.h"
#include "game/stages/StartGameButton.h"
#include "game/stages/UITutorialLabel.h"
#include "game/ui/GameplayWindow.h"
#include "game/ui/JudgesWindow.h"
#include "game/ui/MainMenuWindow.h"
#include "game/ui/PhysicalButton.h"
#include "game/ui/PhysicalButtonController.h"
#include "game/ui/QuitGameButton.h"
#include "game/ui/QuitGameWindow.h"
#include "game/ui/RevealingWindow.h"
#include "game/ui/SettingsOpenButton.h"
#include "game/ui/SettingsWindow.h"
#include "game/ui/StageFinishedWindow.h"
#include "game/widgets/InputFieldPlaceholder.h"
#include "game/widgets/WindowCloseButton.h"
#include "game/widgets/WindowOpenButton.h"
#include "game/widgets/WindowPopUpAnimation.h"
#include "packages/meshpaint/PaintDecal.h"

namespace pd {

namespace {
template <class T>
T& Add(GameObject* o) {
    return o->AddComponent<T>();
}

enum class SoundOf { Positive, Negative };

/// A button sound of that kind and the button-press pulse.
void AddFeedback(GameObject* button, SoundOf sound) {
    auto& sfx = Add<SFXButton>(button);
    sfx.isPositive = sound == SoundOf::Positive;
    sfx.isNegative = sound == SoundOf::Negative;
    Add<HapticFeedbackButton>(button);
}
}  // namespace

void AttachMainSceneComponents(Scene& scene, MainSceneObjects& o) {
    // First of all: the quit window's back-key handler must run before every
    // PhysicalButton's.
    scene.AttachFirst(Add<QuitGameWindow>(o.quit));

    Add<StagesController>(o.stages);
    // Analytics hears a stage start and end before the screens react to them,
    // so a finished stage is logged before the offers its window shows.
    Add<AnalyticsController>(o.publisher);
    Add<AdsController>(o.publisher);
    // Every label asks the language controller for its text; the first such
    // lookup (in the first stage spawn) makes the start-up language choice.
    Add<TranslationController>(o.translation);
    Add<Camera>(o.camera);
    Add<Light>(o.light);

    // The display controller announces the item; the stand, the palette and
    // the tubes come before the painting controller, so the preselected
    // colour finds its blob already spawned.
    Add<DisplayController>(o.display);
    Add<DisplayStandView>(o.stand);
    Add<Animator>(o.curtain);
    Add<DisplayCurtainView>(o.curtain);
    Add<PaletteView>(o.palette);
    Add<Animator>(o.tubes);
    Add<PaintTubesController>(o.tubes);
    Add<PaintingCanvasSpawnerView>(o.canvasSpawner);
    Add<PaintDecal>(o.decal);
    Add<PaintingController>(o.painting);
    Add<InputController>(o.input);
    // The tool's components, in its template's order: motion, tip, ray
    // painter, the ray's controller.
    o.tool = &InstantiateTemplate(scene, "PaintingTool", *o.toolPlane);
    // The contest: the opponent, the reveal, the judging and the characters.
    Add<EnemyController>(o.enemy);
    Add<EnemyCanvasSpawnerView>(o.enemyCanvasSpawner);
    Add<RevealingController>(o.revealingController);
    Add<JudgesController>(o.judgesController);
    for (GameObject* seat : o.judgeSeats) Add<JudgeSpawnPointView>(seat);
    Add<JudgesSpawner>(o.judgesSpawner);
    Add<CharactersController>(o.charactersController);
    Add<CharacterSpawnPlayerPointView>(o.playerCharacterPoint);
    Add<CharacterSpawnEnemyPointView>(o.enemyCharacterPoint);
    Add<CharacterSpawnVictoryPointView>(o.victoryPoint);

    Add<Canvas>(o.ui);
    Add<MainMenuWindow>(o.mainMenu);
    Add<StartGameButton>(o.startButton);
    Add<SettingsOpenButton>(o.settingsOpenButton);
    Add<CharacterPlayerNameLabel>(o.playerNameLabel);
    Add<CharacterChangeNameButton>(o.changeNameButton);
    Add<InputFieldPlaceholder>(o.namePlaceholder);
    Add<GameplayWindow>(o.gameplay);
    Add<SkipStageButton>(o.skipButton);
    Add<PaintingFinishButtonView>(o.finishButton);
    Add<RevealingWindow>(o.revealing);
    Add<RevealingHintLabel>(o.revealingHint);
    Add<JudgesWindow>(o.judges);
    Add<CharacterPlayerNameLabel>(o.judgesPlayerNameLabel);
    Add<EnemyNameLabelView>(o.enemyNameLabel);
    Add<StageFinishedWindow>(o.finished);
    Add<ContinueButton>(o.continueButton);
    Add<SettingsWindow>(o.settings);
    Add<WindowPopUpAnimation>(o.settingsPanel);
    Add<WindowCloseButton>(o.settingsCloseButton);
    Add<PhysicalButton>(o.settingsCloseButton);  // the back key closes settings
    Add<WindowPopUpAnimation>(o.quitPanel);
    Add<QuitGameButton>(o.quitButton);
    // The back key toggles the quit window through QuitGameWindow, so its
    // cancel button has no back-key binding of its own.
    Add<WindowCloseButton>(o.quitCancelButton);
    Add<PaintingSaveAsTextureButton>(o.snapshotButton);

    // Publisher hooks: the settings window's version and legal links, the
    // stage-finished window's offers, and the feature gates.
    Add<ZelkRemoteVersionLabel>(o.versionLabel);
    Add<ZelkPrivacyPolicyButton>(o.privacyPolicyButton);
    Add<ZelkTermsOfUseButton>(o.termsOfUseButton);
    Add<RewardedVideoButton>(o.rewardedVideoButton);
    Add<RewardedVideoCanvasGroup>(o.rewardedVideoGroup);
    Add<ZelkDestroyOnFeatureDisabled>(o.skipButton);
    Add<ZelkDestroyOnFeatureDisabled>(o.rewardedVideo);
    Add<ZelkDestroyOnFeatureEnabled>(o.nextStageHint);
    Add<ZelkDestroyOnFeatureDisabled>(o.devPanel);
    Add<ZelkDestroyOnFeatureDisabled>(o.inspector);

    // Developer tools: the corner's inspector button and debug switches, the
    // inspector's window, its list and its close button.
    Add<WindowOpenButton>(o.inspectorOpenButton);
    for (GameObject* toggle : o.debugToggles) Add<DebugPreferenceToggle>(toggle);
    Add<ScriptableInspectorWindow>(o.inspector);
    Add<ScrollRect>(o.inspectorScroll);
    Add<VerticalLayoutGroup>(o.inspectorList);
    Add<ScriptableInspectorList>(o.inspectorList);
    Add<WindowCloseButton>(o.inspectorCloseButton);
    Add<PhysicalButton>(o.inspectorCloseButton);  // the back key closes the inspector

    // The stage HUD, the language row and the translated labels.
    Add<CurrentStageLabel>(o.menuStageLabel);
    Add<CurrentStageLabel>(o.gameplayStageLabel);
    Add<NextStageLabel>(o.nextStageLabel);
    Add<NextStageLabelBackground>(o.nextStageBackground);
    Add<StageProgressBar>(o.progressBar);
    Add<UITutorialLabel>(o.tutorialLabel);
    Add<StageResultLabel>(o.resultLabel);
    Add<ParticleSystem>(o.confetti);
    Add<StageFinishedConfettiController>(o.confetti);
    Add<TranslationPreviousLanguageButton>(o.languagePreviousButton);
    Add<TranslationCurrentLanguageLabel>(o.languageLabel);
    Add<TranslationNextLanguageButton>(o.languageNextButton);
    for (const TranslatedLabel& t : o.translatedLabels) Add<TranslatableUILabel>(t.label);
    Add<Translatable3DLabel>(o.judgesSign);
    Add<PhysicalButtonController>(o.keys);

    // The camera rig and its controller.
    Add<CameraController>(o.cameraController);
    Add<CameraView>(o.cameraRig);
    // Music, sound effects and haptics. The switches attach before the
    // controllers' first tick, whose answer shows them the stored state.
    Add<AudioSource>(o.music);
    Add<MusicController>(o.music);
    Add<AudioSource>(o.soundEffects);
    Add<SFXController>(o.soundEffects);
    Add<HapticFeedbackController>(o.haptics);
    Add<MusicEnabledToggle>(o.musicToggle);
    Add<SFXEnabledToggle>(o.sfxToggle);
    Add<ToggleHapticsButton>(o.hapticsToggle);
    // Every game button sounds and pulses, after its own action (its listener
    // above comes first): so the haptics switch pulses when turned on, not off,
    // and the sound switch clicks when it turns the sound on.
    for (GameObject* b : {o.startButton, o.settingsOpenButton, o.finishButton, o.continueButton, o.musicToggle,
                          o.sfxToggle, o.hapticsToggle})
        AddFeedback(b, SoundOf::Positive);
    for (GameObject* b : {o.settingsCloseButton, o.quitCancelButton}) AddFeedback(b, SoundOf::Negative);
    // A skip finishes the stage in the same click, and the result's own pulse
    // answers it: a button pulse after it would cut that short.
    auto& skipSound = Add<SFXButton>(o.skipButton);
    skipSound.isPositive = false;
    skipSound.isNegative = true;
}

}  // namespace pd
