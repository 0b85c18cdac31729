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
    GameObject* camera = nullptr;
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
    GameObject* judges = nullptr;
    GameObject* finished = nullptr;
    GameObject* continueButton = nullptr;
    GameObject* settings = nullptr;
    GameObject* settingsPanel = nullptr;
    GameObject* settingsCloseButton = nullptr;
    GameObject* quit = nullptr;
    GameObject* quitPanel = nullptr;
    GameObject* quitButton = nullptr;
    GameObject* quitCancelButton = nullptr;
    GameObject* snapshotButton = nullptr;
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
