#include "game/scenes/MainSceneUi.h"

#include <cassert>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MusicEnabledToggle.h"
#include "game/audio/SFXEnabledToggle.h"
#include "game/haptics/ToggleHapticsButton.h"
#include "game/scenes/MainSceneContest.h"
#include "game/scenes/MainSceneDevTools.h"
#include "game/scenes/MainScenePublisher.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/art/SettingsIcons.h"
#include "game/ui/PhysicalButtonController.h"
#include "game/ui/QuitGameWindow.h"
#include "game/widgets/Window.h"

namespace pd {

namespace {

// Colours of the interface.
const Color kPrimary{0.98f, 0.45f, 0.33f, 1};  // coral
const Color kSecondary{0.33f, 0.62f, 0.95f, 1};
const Color kPanel{1, 0.97f, 0.92f, 1};
const Color kInk{0.2f, 0.18f, 0.22f, 1};
const Color kDim{0.1f, 0.08f, 0.12f, 0.55f};
const Color kDeveloper{0.55f, 0.55f, 0.6f, 0.8f};

GameObject& ButtonObject(GameObject& parent, const std::string& name, const std::string& label, Color color) {
    return ui::AddButton(parent, name, label, color).gameObject();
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
GameObject& SwitchObject(GameObject& row, const std::string& name, const std::string& caption) {
    GameObject& o = ui::Rect(row, name);
    ui::AddImage(o, Color::White());
    o.AddComponent<Button>();
    ui::AddLabel(ui::Rect(row, name + "Caption"), caption, 34, kInk);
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

template <class T>
T& Get(GameObject* o) {
    T* c = o ? o->GetComponent<T>() : nullptr;
    assert(c && "WireMainUi(): a component the attach-order list adds is missing");
    return *c;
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
    ui::AddLabel(ui::Rect(*o.mainMenu, "Title"), "Paint Duel", 96, kInk);
    o.startButton = &ButtonObject(*o.mainMenu, "StartGameButton", "PLAY", kPrimary);
    o.settingsOpenButton = &ButtonObject(*o.mainMenu, "SettingsOpenButton", "...", kSecondary);

    o.gameplay = &ui::WindowObject(*o.ui, "GameplayWindow");
    o.skipButton = &ButtonObject(*o.gameplay, "SkipStageButton", "Skip", kSecondary);
    o.finishButton = &ButtonObject(*o.gameplay, "PaintingFinishButton", "Done!", kPrimary);

    o.revealing = &ui::WindowObject(*o.ui, "RevealingWindow");
    ui::AddLabel(ui::Rect(*o.revealing, "Hint"), "Tap to reveal", 56, kInk);
    o.judges = &ui::WindowObject(*o.ui, "JudgesWindow");
    o.finished = &ui::WindowObject(*o.ui, "StageFinishedWindow");
    o.continueButton = &ButtonObject(*o.finished, "ContinueButton", "Next", kPrimary);

    o.settings = &ui::WindowObject(*o.ui, "SettingsWindow");
    o.settingsPanel = &PopUpPanel(*o.settings);
    ui::AddLabel(ui::Rect(*o.settingsPanel, "Title"), "Settings", 64, kInk);
    o.settingsCloseButton = &ButtonObject(*o.settingsPanel, "SettingsCloseButton", "Close", kPrimary);
    GameObject& switches = ui::Rect(*o.settingsPanel, "Switches");
    o.musicToggle = &SwitchObject(switches, "MusicEnabledToggle", "Music");
    o.sfxToggle = &SwitchObject(switches, "SFXEnabledToggle", "Sound");
    o.hapticsToggle = &SwitchObject(switches, "ToggleHapticsButton", "Vibration");

    o.quit = &ui::WindowObject(*o.ui, "QuitGameWindow");
    o.quitPanel = &PopUpPanel(*o.quit);
    ui::AddLabel(ui::Rect(*o.quitPanel, "Question"), "Quit the game?", 60, kInk);
    o.quitButton = &ButtonObject(*o.quitPanel, "QuitGameButton", "Quit", kPrimary);
    o.quitCancelButton = &ButtonObject(*o.quitPanel, "QuitCancelButton", "Stay", kSecondary);

    // A small developer corner, always reachable, for content work.
    o.devPanel = &ui::Rect(*o.ui, "DevPanel");
    o.snapshotButton = &ButtonObject(*o.devPanel, "PaintingSaveAsTextureButton", "Snap", kDeveloper);
    BuildContestUi(o);
    BuildMainPublisher(scene, o);
    BuildMainDevTools(o);
}

void WireMainUi(const MainSceneObjects& o) {
    Get<QuitGameWindow>(o.quit).blockingPopUps = {&Get<Window>(o.settings)};
    Get<PhysicalButtonController>(o.keys).handledKeys = {KeyCode::Escape};
    ui::FitButtons(*o.ui);
    WireSwitch(o.musicToggle, Get<MusicEnabledToggle>(o.musicToggle), SettingsIcon::Music);
    WireSwitch(o.sfxToggle, Get<SFXEnabledToggle>(o.sfxToggle), SettingsIcon::Sound);
    WireSwitch(o.hapticsToggle, Get<ToggleHapticsButton>(o.hapticsToggle), SettingsIcon::Haptics);
}

}  // namespace pd
