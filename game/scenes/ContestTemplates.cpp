#include "game/scenes/ContestTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "game/contest/CharacterView.h"
#include "game/contest/EnemyCanvasView.h"
#include "game/contest/JudgeView.h"
#include "game/contest/JudgeVotingCardView.h"
#include "game/scenes/ContestAnimations.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/SharedModels.h"
#include "game/scenes/art/CharacterModels.h"
#include "game/scenes/art/JudgeModels.h"
#include "game/scenes/art/StudioModels.h"

namespace pd {

namespace {

/// A child showing `mesh` with a plain material.
GameObject& MeshChild(GameObject& parent, const std::string& name, Mesh mesh, Vec3 at = {}, float gloss = 0.3f) {
    GameObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(at);
    auto& r = o.AddComponent<Renderer>();
    r.mesh = std::make_shared<Mesh>(std::move(mesh));
    r.SetMaterial(0, PlainMaterial(name, gloss));
    return o;
}

/// The opponent's canvas: the same surface and board as the player's, not
/// paintable; its blank white material shows until the reveal.
void BuildEnemyCanvas(TemplateRegistry& templates) {
    GameObject& canvas = templates.Create("EnemyCanvas");
    EaselModel easel = SharedEaselModel();
    auto& r = canvas.AddComponent<Renderer>();
    r.mesh = std::make_shared<Mesh>(std::move(easel.canvas));
    auto material = PlainMaterial("EnemyCanvas", 0.05f);
    material->shading = Material::Shading::Unlit;
    r.SetMaterial(0, material);
    canvas.AddComponent<EnemyCanvasView>();
    MeshChild(canvas, "Board", std::move(easel.canvasBoard));
}

/// The rig the animators move: "Rig" with the body, and the head and arms
/// at their pivots.
void BuildRig(GameObject& root, Mesh body, Mesh head, Vec3 headCentre, Mesh armLeft, Vec3 shoulderLeft, Mesh armRight,
              Vec3 shoulderRight) {
    GameObject& rig = root.CreateChild("Rig");
    MeshChild(rig, "Body", std::move(body));
    MeshChild(rig, "Head", std::move(head), headCentre, 0.4f);
    MeshChild(rig, "ArmL", std::move(armLeft), shoulderLeft);
    MeshChild(rig, "ArmR", std::move(armRight), shoulderRight);
}

/// The contestant's rig and meshes are built when it is first spawned.
void BuildCharacter(TemplateRegistry& templates, const char* name, Contestant who) {
    GameObject& root = templates.Create(name);
    root.AddComponent<CharacterView>();
    root.AddComponent<Animator>(CharacterAnimator());
    root.DeferBuilding([who](GameObject& character) {
        CharacterModel m = BuildCharacterModel(who);
        BuildRig(character, std::move(m.body), std::move(m.head), m.headCentre, std::move(m.armLeft), m.shoulderLeft,
                 std::move(m.armRight), m.shoulderRight);
    });
}

/// The card's mount: its lowered pose then lies on the table in front of the
/// judge (the table's top at 0.75 m, its front edge 0.88 m ahead of a judge
/// seated 0.58 m behind its centre), and its raised pose is held up over the
/// head, in front of the hat brims, at the judge's hands.
constexpr Vec3 kCardMountPosition{0, 0.51f, 0};
constexpr float kCardMountScale = 1;

/// The judge's chair, rig and voting card under `root`.
void BuildJudgeParts(GameObject& root, int style) {
    JudgeModel m = BuildJudgeModel(style);
    MeshChild(root, "Chair", std::move(m.chair));
    BuildRig(root, std::move(m.body), std::move(m.head), m.headCentre, std::move(m.armLeft), m.shoulderLeft,
             std::move(m.armRight), m.shoulderRight);

    GameObject& mount = root.CreateChild("CardMount");
    mount.transform().SetLocalPosition(kCardMountPosition);
    mount.transform().SetLocalScale(Vec3::One() * kCardMountScale);
    VotingCardModels card = SharedVotingCardModels();
    GameObject& cardObject = MeshChild(mount, "Card", std::move(card.back));
    cardObject.transform().SetLocalPosition(JudgeVotingCardView::downPosition());
    auto& view = cardObject.AddComponent<JudgeVotingCardView>();
    view.votePlayer = &MeshChild(cardObject, "VotePlayer", std::move(card.playerFace));
    view.voteEnemy = &MeshChild(cardObject, "VoteEnemy", std::move(card.enemyFace));
    for (GameObject* face : {view.votePlayer, view.voteEnemy}) {
        // Unlit, so a face reads in its own colours from any seat and light.
        face->GetComponent<Renderer>()->sharedMaterial()->shading = Material::Shading::Unlit;
        face->SetActive(false);
    }
}

/// Only the judges of the pool a run seats are built, each when first
/// seated: most of the start-up's model building is theirs.
void BuildJudge(TemplateRegistry& templates, int style) {
    GameObject& root = templates.Create("Judge" + JudgeStyleName(style));
    root.AddComponent<JudgeView>();
    root.AddComponent<Animator>(JudgeAnimator());
    root.DeferBuilding([style](GameObject& judge) { BuildJudgeParts(judge, style); });
}

}  // namespace

void BuildContestTemplates(TemplateRegistry& templates) {
    BuildEnemyCanvas(templates);
    BuildCharacter(templates, "PlayerCharacter", Contestant::Player);
    BuildCharacter(templates, "EnemyCharacter", Contestant::Opponent);
    for (int i = 0; i < JudgeStyleCount(); ++i) BuildJudge(templates, i);
}

}  // namespace pd
