// The attach order of the scene "Main": every component the scene adds to
// the builders' objects, one a line, in the order the scene attaches them.
// A channel's subscribers run in the order they subscribed, which is this
// order, so it decides who reacts first to a raise; the comments mark where
// that matters. (The builders' own art and UI components attach before all
// of these, in the order the builders made them.) Each component's set-up
// lives in the builder's wiring step, not here.

#include "game/scenes/MainSceneAttachOrder.h"

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "game/contest/DisplayController.h"
#include "game/contest/DisplayCurtainView.h"
#include "game/contest/DisplayStandView.h"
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
#include "game/widgets/WindowCloseButton.h"
#include "game/widgets/WindowPopUpAnimation.h"
#include "packages/meshpaint/PaintDecal.h"

namespace pd {

namespace {
template <class T>
T& Add(GameObject* o) {
    return o->AddComponent<T>();
}
}  // namespace

void AttachMainSceneComponents(Scene& scene, MainSceneObjects& o) {
    // First of all: the quit window's back-key handler must run before every
    // PhysicalButton's.
    scene.AttachFirst(Add<QuitGameWindow>(o.quit));

    Add<StagesController>(o.stages);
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

    Add<Canvas>(o.ui);
    Add<MainMenuWindow>(o.mainMenu);
    Add<StartGameButton>(o.startButton);
    Add<SettingsOpenButton>(o.settingsOpenButton);
    Add<GameplayWindow>(o.gameplay);
    Add<SkipStageButton>(o.skipButton);
    Add<PaintingFinishButtonView>(o.finishButton);
    Add<RevealingWindow>(o.revealing);
    Add<JudgesWindow>(o.judges);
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
    Add<PhysicalButtonController>(o.keys);
}

}  // namespace pd
