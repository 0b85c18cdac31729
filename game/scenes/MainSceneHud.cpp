#include "game/scenes/MainSceneHud.h"

#include <cassert>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/localisation/TranslatableUILabel.h"
#include "game/scenes/AttachedComponent.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/UiPalette.h"
#include "game/scenes/art/ConfettiArt.h"
#include "game/stages/CurrentStageLabel.h"
#include "game/stages/StageFinishedConfettiController.h"
#include "game/stages/StageHudConfig.h"
#include "game/stages/StageProgressBar.h"
#include "game/stages/StageResultLabel.h"
#include "game/stages/UITutorialLabel.h"

namespace pd {

namespace {

/// Rounds an image's corners fully: the renderer clamps the radius to half
/// the shorter side, so badges are circles and bars are pills.
constexpr float kFullyRound = 1.0e4f;

/// A rect `name` with a label of its own (the label object is returned).
GameObject& LabelRect(GameObject& parent, const std::string& name, Color color) {
    return ui::AddLabel(ui::Rect(parent, name), "", ui::kLayoutFontSize, color);
}

}  // namespace

void BuildMainHud(Scene& scene, MainSceneObjects& o) {
    o.translation = &scene.CreateObject("TranslationController");

    // Main menu: "Level 4" on a pale pill under the title.
    GameObject& stage = ui::Rect(*o.mainMenu, "StageLabel");
    ui::AddImage(stage, ui::kTrack, kFullyRound);
    o.menuStageLabel = &ui::AddLabel(stage, "", ui::kLayoutFontSize, ui::kInk);

    // Gameplay: the current number, the bar towards the next, the next
    // number with the highlight it gets once reached.
    GameObject& progress = ui::Rect(*o.gameplay, "StageProgress");
    GameObject& track = ui::Rect(progress, "Track");
    ui::AddImage(track, ui::kTrack, kFullyRound);
    o.progressBar = &ui::Rect(track, "Fill");
    ui::AddImage(*o.progressBar, ui::kPrimary, kFullyRound);
    GameObject& current = ui::Rect(progress, "CurrentStage");
    ui::AddImage(current, ui::kPrimary, kFullyRound);
    o.gameplayStageLabel = &ui::AddLabel(current, "", ui::kLayoutFontSize, Color::White());
    GameObject& next = ui::Rect(progress, "NextStage");
    ui::AddImage(next, ui::kTrack, kFullyRound);
    o.nextStageBackground = &ui::Stretch(next, "Reached");
    ui::AddImage(*o.nextStageBackground, ui::kHighlight, kFullyRound);
    o.nextStageLabel = &ui::AddLabel(next, "", ui::kLayoutFontSize, ui::kInk);
    o.tutorialLabel =
        &ui::AddTranslatedLabel(ui::Rect(*o.gameplay, "TutorialHint"), "TUTORIAL_HINT", ui::kInk, o.translatedLabels);

    // Stage finished: the result on a panel over the studio, and confetti in it.
    GameObject& result = ui::Rect(*o.finished, "Result");
    ui::AddImage(result, ui::kPanel, kFullyRound);
    o.resultLabel = &ui::AddLabel(result, "", ui::kLayoutFontSize, ui::kInk);
    o.confetti = &scene.CreateObject("Confetti");

    // Settings: the language row, "< Français >" under its caption.
    GameObject& row = ui::Rect(*o.settingsPanel, "LanguageRow");
    ui::AddTranslatedLabel(ui::Rect(row, "Caption"), "LANGUAGE", ui::kInk, o.translatedLabels);
    o.languagePreviousButton =
        &ui::AddButton(row, "TranslationPreviousLanguageButton", "<", ui::kSecondary).gameObject();
    o.languageLabel = &LabelRect(row, "CurrentLanguage", ui::kInk);
    o.languageNextButton = &ui::AddButton(row, "TranslationNextLanguageButton", ">", ui::kSecondary).gameObject();
}

void WireMainHud(const MainSceneObjects& o, const StageHudConfig* config) {
    AttachedComponent<CurrentStageLabel>(o.menuStageLabel).prefixTranslationCode = "LEVEL";
    AttachedComponent<CurrentStageLabel>(o.gameplayStageLabel).addPrefix = false;

    // The bar fills its track, inset as the layout places it: from a round
    // nub as wide as it is high to the whole track.
    auto& bar = AttachedComponent<StageProgressBar>(o.progressBar);
    const auto& fill = AttachedComponent<RectTransform>(o.progressBar);
    const auto& track = AttachedComponent<RectTransform>(&o.progressBar->transform().parent()->gameObject());
    bar.minWidth = fill.sizeDelta.y;
    bar.maxWidth = track.sizeDelta.x - 2 * fill.anchoredPosition().x;

    auto& result = AttachedComponent<StageResultLabel>(o.resultLabel);
    result.successTranslationCode = "RESULT_WIN";
    result.failureTranslationCode = "RESULT_LOSE";

    MakeConfetti(AttachedComponent<ParticleSystem>(o.confetti));
    if (config) {
        AttachedComponent<UITutorialLabel>(o.tutorialLabel).showTutorialOnStage = config->tutorialStage;
        auto& confetti = AttachedComponent<StageFinishedConfettiController>(o.confetti);
        confetti.startingTimer = config->confettiStartingTimer;
        confetti.delayTime = config->confettiDelayTime;
    }

    for (const TranslatedLabel& t : o.translatedLabels)
        AttachedComponent<TranslatableUILabel>(t.label).translationCode = t.code;
}

}  // namespace pd
