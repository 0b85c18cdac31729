#include "game/scenes/MainSceneUi.h"

#include <cassert>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MusicEnabledToggle.h"
#include "game/audio/SFXEnabledToggle.h"
#include "game/haptics/ToggleHapticsButton.h"
#include "game/scenes/AttachedComponent.h"
#include "game/scenes/MainSceneContest.h"
#include "game/scenes/MainSceneDevTools.h"
#include "game/scenes/MainScenePublisher.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/UiPalette.h"
#include "game/scenes/art/SettingsIcons.h"
#include "game/ui/PhysicalButtonController.h"
#include "game/ui/QuitGameWindow.h"
#include "game/widgets/Window.h"

namespace pd {

namespace {

using ui::kDeveloper;
using ui::kDim;
using ui::kHintPill;
using ui::kInk;
using ui::kPanel;
using ui::kPrimary;
using ui::kSecondary;

GameObject& ButtonObject(GameObject& parent, const std::string& name, const std::string& label, Color color) {
    return ui::AddButton(parent, name, label, color).gameObject();
}

/// A button whose caption is the translation of `code`.
GameObject& ButtonObject(MainSceneObjects& o, GameObject& parent, const std::string& name, const std::string& code,
                         Color color) {
    return ui::AddTranslatedButton(parent, name, code, color, o.translatedLabels).gameObject();
}

/// A label in its own rect `name` showing the translation of `code`.
void LabelObject(MainSceneObjects& o, GameObject& parent, const std::string& name, const std::string& code) {
    ui::AddTranslatedLabel(ui::Rect(parent, name), code, kInk, o.translatedLabels);
}

/// A dimmed backdrop and a rounded panel: the body of a pop-up.
GameObject& PopUpPanel(GameObject& window) {
    ui::AddImage(ui::Stretch(window, "Dim"), kDim);
    GameObject& panel = ui::Rect(window, "Panel");
    ui::AddImage(panel, kPanel, 48);
    return panel;
}

/// A settings switch: a button showing its state as a picture (the sprites
/// come in the wiring step), with a caption under it as a sibling.
GameObject& SwitchObject(MainSceneObjects& objects, GameObject& row, const std::string& name,
                         const std::string& captionCode) {
    GameObject& o = ui::Rect(row, name);
    ui::AddImage(o, Color::White());
    o.AddComponent<Button>();
    ui::AddTranslatedLabel(ui::Rect(row, name + "Caption"), captionCode, kInk, objects.translatedLabels);
    return o;
}

/// Gives a switch its image and its two pictures.
void WireSwitch(GameObject* o, SwitchButton& s, SettingsIcon icon) {
    auto* image = o->GetComponent<Image>();
    image->cornerRadius = 0;  // the pictures bring their own rounded tile
    s.image = image;
    s.activeSprite = BuildSettingsIcon(icon, true);
    s.inactiveSprite = BuildSettingsIcon(icon, false);
    s.RefreshSprite();
}

}  // namespace

void BuildMainUi(Scene& scene, MainSceneObjects& o) {
    // Hardware keys (the back key) reach the UI through this object's controller.
    o.keys = &scene.CreateObject("PhysicalButtonController");

    o.ui = &scene.CreateObject("UI");
    auto& rect = o.ui->AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.sizeDelta = {0, 0};

    o.mainMenu = &ui::WindowObject(*o.ui, "MainMenuWindow");
    LabelObject(o, *o.mainMenu, "Title", "TITLE");
    o.startButton = &ButtonObject(o, *o.mainMenu, "StartGameButton", "PLAY", kPrimary);
    // The settings button shows a gear (its picture comes in the wiring step).
    o.settingsOpenButton = &ButtonObject(*o.mainMenu, "SettingsOpenButton", "", kSecondary);
    ui::AddImage(ui::Rect(*o.settingsOpenButton, "Icon"), Color::White());

    o.gameplay = &ui::WindowObject(*o.ui, "GameplayWindow");
    o.skipButton = &ButtonObject(o, *o.gameplay, "SkipStageButton", "SKIP", kSecondary);
    o.finishButton = &ButtonObject(o, *o.gameplay, "PaintingFinishButton", "DONE", kPrimary);
    // Its view fades this group: image and caption show and hide together.
    auto& finishFade = o.finishButton->AddComponent<CanvasGroup>();
    finishFade.alpha = 0;
    finishFade.blocksRaycasts = false;

    o.revealing = &ui::WindowObject(*o.ui, "RevealingWindow");
    // The hint follows the reveal (its label component gets the controller
    // in the contest's wiring), so it is not one of the translated labels.
    GameObject& hint = ui::Rect(*o.revealing, "Hint");
    ui::AddImage(hint, kHintPill, 1.0e4f);
    o.revealingHint = &ui::AddLabel(hint, "", ui::kLayoutFontSize, kInk);
    o.judges = &ui::WindowObject(*o.ui, "JudgesWindow");
    o.finished = &ui::WindowObject(*o.ui, "StageFinishedWindow");
    o.continueButton = &ButtonObject(o, *o.finished, "ContinueButton", "CONTINUE", kPrimary);

    o.settings = &ui::WindowObject(*o.ui, "SettingsWindow");
    o.settingsPanel = &PopUpPanel(*o.settings);
    LabelObject(o, *o.settingsPanel, "Title", "SETTINGS");
    o.settingsCloseButton = &ButtonObject(o, *o.settingsPanel, "SettingsCloseButton", "CLOSE", kPrimary);
    GameObject& switches = ui::Rect(*o.settingsPanel, "Switches");
    o.musicToggle = &SwitchObject(o, switches, "MusicEnabledToggle", "MUSIC");
    o.sfxToggle = &SwitchObject(o, switches, "SFXEnabledToggle", "SOUND");
    o.hapticsToggle = &SwitchObject(o, switches, "ToggleHapticsButton", "VIBRATION");

    o.quit = &ui::WindowObject(*o.ui, "QuitGameWindow");
    o.quitPanel = &PopUpPanel(*o.quit);
    LabelObject(o, *o.quitPanel, "Question", "QUIT_QUESTION");
    o.quitButton = &ButtonObject(o, *o.quitPanel, "QuitGameButton", "QUIT", kPrimary);
    o.quitCancelButton = &ButtonObject(o, *o.quitPanel, "QuitCancelButton", "STAY", kSecondary);

    // A small developer corner, always reachable, for content work; its
    // captions stay English.
    o.devPanel = &ui::Rect(*o.ui, "DevPanel");
    o.snapshotButton = &ButtonObject(*o.devPanel, "PaintingSaveAsTextureButton", "Snap", kDeveloper);
    BuildContestUi(o);
    BuildMainPublisher(scene, o);
    BuildMainDevTools(o);
}

void WireMainUi(const MainSceneObjects& o) {
    AttachedComponent<QuitGameWindow>(o.quit).blockingPopUps = {&AttachedComponent<Window>(o.settings)};
    AttachedComponent<PhysicalButtonController>(o.keys).handledKeys = {KeyCode::Escape};
    ui::FitButtons(*o.ui);
    o.settingsOpenButton->transform().Find("Icon")->gameObject().GetComponent<Image>()->sprite = BuildGearIcon();
    WireSwitch(o.musicToggle, AttachedComponent<MusicEnabledToggle>(o.musicToggle), SettingsIcon::Music);
    WireSwitch(o.sfxToggle, AttachedComponent<SFXEnabledToggle>(o.sfxToggle), SettingsIcon::Sound);
    WireSwitch(o.hapticsToggle, AttachedComponent<ToggleHapticsButton>(o.hapticsToggle), SettingsIcon::Haptics);
}

}  // namespace pd
