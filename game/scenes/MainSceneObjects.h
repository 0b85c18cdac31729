#pragma once
// The objects of the scene "Main" by role: made by the world and UI
// builders, given components by the attach-order list, set up by the
// builders' wiring steps. A new component of the scene adds its object here.

#include <string>
#include <vector>

#include "engine/scene/SceneFwd.h"

namespace pd {

/// A label shown in the player's language: the attach-order list gives the
/// label object a TranslatableUILabel, and the wiring sets its code.
struct TranslatedLabel {
    GameObject* label = nullptr;
    std::string code;
};

struct MainSceneObjects {
    // The world (MainSceneWorld.cpp).
    GameObject* camera = nullptr;     // the camera itself, at the end of the rig
    GameObject* cameraRig = nullptr;  // the rig's position node, carrying its view
    GameObject* cameraRotation = nullptr;
    GameObject* cameraDistance = nullptr;
    GameObject* cameraController = nullptr;
    GameObject* music = nullptr;         // the music controller and its source
    GameObject* soundEffects = nullptr;  // the sound-effects controller and its source
    GameObject* haptics = nullptr;
    GameObject* light = nullptr;
    GameObject* stand = nullptr;
    GameObject* curtain = nullptr;
    GameObject* canvasSpawner = nullptr;
    GameObject* painting = nullptr;  // the painting controller and its paint decal
    GameObject* decal = nullptr;
    GameObject* toolPlane = nullptr;  // the plane the tool moves in, just in front of the canvas
    GameObject* rayStart = nullptr;
    GameObject* rayEnd = nullptr;
    GameObject* palette = nullptr;
    std::vector<GameObject*> paintSpawnPoints;
    GameObject* tubes = nullptr;
    GameObject* input = nullptr;
    GameObject* stages = nullptr;
    GameObject* display = nullptr;
    /// The painting tool, a template copy made by the attach-order list.
    GameObject* tool = nullptr;

    // The UI (MainSceneUi.cpp).
    GameObject* keys = nullptr;  // the hardware keys' controller
    GameObject* ui = nullptr;
    GameObject* mainMenu = nullptr;
    GameObject* startButton = nullptr;
    GameObject* settingsOpenButton = nullptr;
    GameObject* gameplay = nullptr;
    GameObject* skipButton = nullptr;
    GameObject* finishButton = nullptr;
    GameObject* revealing = nullptr;
    GameObject* revealingHint = nullptr;  // the label that says what the next tap does
    GameObject* judges = nullptr;
    GameObject* finished = nullptr;
    GameObject* continueButton = nullptr;
    GameObject* settings = nullptr;
    GameObject* settingsPanel = nullptr;
    GameObject* settingsCloseButton = nullptr;
    GameObject* musicToggle = nullptr;
    GameObject* sfxToggle = nullptr;
    GameObject* hapticsToggle = nullptr;
    GameObject* quit = nullptr;
    GameObject* quitPanel = nullptr;
    GameObject* quitButton = nullptr;
    GameObject* quitCancelButton = nullptr;
    GameObject* snapshotButton = nullptr;
    GameObject* devPanel = nullptr;  // the developer corner, behind the "devtools" feature

    // Publisher hooks (MainScenePublisher.cpp).
    GameObject* publisher = nullptr;  // the analytics and ads controllers
    GameObject* versionLabel = nullptr;
    GameObject* privacyPolicyButton = nullptr;
    GameObject* termsOfUseButton = nullptr;
    GameObject* rewardedVideo = nullptr;  // the stage-finished window's offers, behind "rewardedVideo"
    GameObject* rewardedVideoButton = nullptr;
    GameObject* rewardedVideoGroup = nullptr;
    GameObject* nextStageHint = nullptr;  // shown in the offers' place when there are none

    // Developer tools (MainSceneDevTools.cpp), in the developer corner and their pop-up.
    GameObject* inspectorOpenButton = nullptr;
    std::vector<GameObject*> debugToggles;  // one per debug switch
    GameObject* inspector = nullptr;        // the inspector's window
    GameObject* inspectorScroll = nullptr;
    GameObject* inspectorList = nullptr;
    GameObject* inspectorCloseButton = nullptr;
    GameObject* inspectorNameRow = nullptr;  // the row templates, under an inactive parent
    GameObject* inspectorFieldRow = nullptr;

    // The contest (MainSceneContest.cpp).
    GameObject* enemy = nullptr;  // the opponent's controller
    GameObject* enemyCanvasSpawner = nullptr;
    GameObject* revealingController = nullptr;
    GameObject* judgesController = nullptr;
    GameObject* judgesSpawner = nullptr;
    GameObject* judgesSign = nullptr;  // the translated sign on the judges' table
    std::vector<GameObject*> judgeSeats;
    GameObject* charactersController = nullptr;
    GameObject* playerCharacterPoint = nullptr;
    GameObject* enemyCharacterPoint = nullptr;
    GameObject* victoryPoint = nullptr;
    GameObject* playerNameLabel = nullptr;
    GameObject* nameInputField = nullptr;
    GameObject* namePlaceholder = nullptr;  // the hint in the empty field
    GameObject* changeNameButton = nullptr;
    GameObject* judgesPlayerNameLabel = nullptr;
    GameObject* enemyNameLabel = nullptr;
    std::vector<TranslatedLabel> translatedLabels;

    // Localisation and the stage HUD (MainSceneHud.cpp).
    GameObject* translation = nullptr;  // the language controller
    GameObject* menuStageLabel = nullptr;
    GameObject* gameplayStageLabel = nullptr;
    GameObject* nextStageLabel = nullptr;
    GameObject* nextStageBackground = nullptr;
    GameObject* progressBar = nullptr;
    GameObject* tutorialLabel = nullptr;
    GameObject* resultLabel = nullptr;
    GameObject* confetti = nullptr;
    GameObject* languagePreviousButton = nullptr;
    GameObject* languageLabel = nullptr;
    GameObject* languageNextButton = nullptr;
};

}  // namespace pd
