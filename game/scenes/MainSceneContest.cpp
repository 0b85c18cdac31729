#include "game/scenes/MainSceneContest.h"

#include <cassert>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "game/contest/CharacterChangeNameButton.h"
#include "game/contest/RevealingController.h"
#include "game/contest/RevealingHintLabel.h"
#include "game/localisation/Translatable3DLabel.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/SharedModels.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/art/CharacterModels.h"
#include "game/scenes/art/StudioModels.h"
#include "game/widgets/InputFieldPlaceholder.h"

namespace pd {

namespace {

constexpr int kJudgeSeats = 5;
const Color kInk{0.2f, 0.18f, 0.22f, 1};
const Color kField{1, 0.98f, 0.95f, 1};
const Color kBar{1, 0.97f, 0.92f, 0.92f};
const Color kHint{0.2f, 0.18f, 0.22f, 0.4f};
const Color kSign{1, 0.86f, 0.45f, 1};  // gold lettering on the table's cloth

GameObject& Prop(GameObject& parent, const std::string& name, Mesh mesh) {
    GameObject& o = parent.CreateChild(name);
    auto& r = o.AddComponent<Renderer>();
    r.mesh = std::make_shared<Mesh>(std::move(mesh));
    r.SetMaterial(0, PlainMaterial(name));
    return o;
}

/// A label on the object itself (the name labels need theirs on their own object).
TextLabel& Label(GameObject& o, const std::string& text, float fontSize, Color color) {
    auto& label = o.AddComponent<TextLabel>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

}  // namespace

void BuildContestWorld(Scene& scene, GameObject& studio, MainSceneObjects& o) {
    // The opponent's easel; its canvas stands turned away until the reveal.
    EaselModel easel = SharedEaselModel();
    GameObject& enemyEasel = Prop(studio, "EnemyEasel", std::move(easel.frame));
    o.enemyCanvasSpawner = &enemyEasel.CreateChild("EnemyCanvasSpawner");
    o.enemyCanvasSpawner->transform().SetLocalPosition(easel.canvasCentre);

    // The judges' corner: the table, and behind it the board the two
    // paintings hang on while the judges vote.
    Prop(studio, "PaintingDisplay", BuildPaintingDisplayModel());
    GameObject& table = Prop(studio, "JudgesTable", BuildJudgesTableModel());
    // The panel's name on the front of the table, in the player's language.
    o.judgesSign = &table.CreateChild("Sign");
    Label(*o.judgesSign, "Judges", 0.11f, kSign).worldSpace = true;
    o.judgesSpawner = &table.CreateChild("JudgesSpawner");
    for (int i = 0; i < kJudgeSeats; ++i)
        o.judgeSeats.push_back(&o.judgesSpawner->CreateChild("JudgeSeat" + std::to_string(i)));

    o.playerCharacterPoint = &studio.CreateChild("CharacterSpawnPlayerPoint");
    o.enemyCharacterPoint = &studio.CreateChild("CharacterSpawnEnemyPoint");
    // The winner stands on a podium in front of the judges.
    Prop(studio, "WinnerPodium", BuildWinnerPodiumModel());
    o.victoryPoint = &studio.CreateChild("CharacterSpawnVictoryPoint");

    o.enemy = &scene.CreateObject("EnemyController");
    o.revealingController = &scene.CreateObject("RevealingController");
    o.judgesController = &scene.CreateObject("JudgesController");
    o.charactersController = &scene.CreateObject("CharactersController");
}

void BuildContestUi(MainSceneObjects& o) {
    // The main menu's name row: the name, a field to type a new one, a button.
    o.playerNameLabel = &ui::Rect(*o.mainMenu, "PlayerNameLabel");
    Label(*o.playerNameLabel, "Player", 60, ContestantColor(Contestant::Player));
    o.nameInputField = &ui::Rect(*o.mainMenu, "NameInputField");
    ui::AddImage(*o.nameInputField, kField, 24);
    o.nameInputField->AddComponent<InputField>();
    Label(ui::Stretch(*o.nameInputField, "Text"), "", 44, kInk).alignment = TextAlignment::Left;
    // "Your name" in the empty field, greyed.
    o.namePlaceholder = &ui::Stretch(*o.nameInputField, "Placeholder");
    Label(*o.namePlaceholder, "NAME_PLACEHOLDER", 40, kHint).alignment = TextAlignment::Left;
    o.translatedLabels.push_back({o.namePlaceholder, "NAME_PLACEHOLDER"});
    o.changeNameButton = &ui::AddTranslatedButton(*o.mainMenu, "CharacterChangeNameButton", "OK",
                                                  ContestantColor(Contestant::Player), o.translatedLabels)
                              .gameObject();

    // Over the judging: the player's name against the opponent's.
    GameObject& versus = ui::Rect(*o.judges, "Versus");
    ui::AddImage(versus, kBar, 36);
    o.judgesPlayerNameLabel = &ui::Rect(versus, "JudgesPlayerNameLabel");
    Label(*o.judgesPlayerNameLabel, "Player", 48, ContestantColor(Contestant::Player));
    ui::AddTranslatedLabel(ui::Rect(versus, "Vs"), "VS", kInk, o.translatedLabels);
    o.enemyNameLabel = &ui::Rect(versus, "EnemyNameLabel");
    Label(*o.enemyNameLabel, "", 48, ContestantColor(Contestant::Opponent));
}

void WireContest(const MainSceneObjects& o) {
    auto* field = o.nameInputField->GetComponent<InputField>();
    auto* button = o.changeNameButton->GetComponent<CharacterChangeNameButton>();
    assert(field && button && "WireContest(): a component the builders or the attach-order list add is missing");
    field->textComponent = o.nameInputField->transform().Find("Text")->gameObject().GetComponent<TextLabel>();
    button->inputField = field;
    if (auto* placeholder = o.namePlaceholder->GetComponent<InputFieldPlaceholder>()) placeholder->field = field;
    auto* hint = o.revealingHint->GetComponent<RevealingHintLabel>();
    auto* revealing = o.revealingController->GetComponent<RevealingController>();
    assert(hint && revealing && "WireContest(): a component the attach-order list adds is missing");
    hint->revealing = revealing;
    auto* sign = o.judgesSign->GetComponent<Translatable3DLabel>();
    assert(sign && "WireContest(): the judges' sign has no translated label");
    sign->translationCode = "JUDGES";
    sign->updateOnStart = true;
}

}  // namespace pd
