// The contestants, the judges and the voting cards: well formed, of the
// size and placement the scene relies on, and different at a glance.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "game/scenes/art/CharacterModels.h"
#include "game/scenes/art/JudgeModels.h"
#include "tests/game/scenes/art/ArtMeshChecks.h"

namespace pd {
namespace {

using testing::ExpectWellFormed;

/// The distinct vertex colours of a mesh, rounded to 1/100.
std::set<std::tuple<int, int, int>> Colours(const Mesh& m) {
    std::set<std::tuple<int, int, int>> out;
    for (const Color& c : m.colors)
        out.insert({static_cast<int>(c.r * 100 + 0.5f), static_cast<int>(c.g * 100 + 0.5f),
                    static_cast<int>(c.b * 100 + 0.5f)});
    return out;
}

TEST(ContestModels, ContestantsStandAboutAMetreTallWithTheirArmsAtTheShoulders) {
    for (Contestant who : {Contestant::Player, Contestant::Opponent}) {
        const CharacterModel m = BuildCharacterModel(who);
        const char* name = who == Contestant::Player ? "player" : "opponent";
        for (const Mesh* part : {&m.body, &m.head, &m.armLeft, &m.armRight}) ExpectWellFormed(*part, name);
        EXPECT_NEAR(m.body.boundsMin.y, 0, 1e-3f) << name << ": feet on the ground";
        const float top = m.headCentre.y + m.head.boundsMax.y;
        EXPECT_GT(top, 0.95f) << name;
        EXPECT_LT(top, 1.2f) << name;
        EXPECT_GT(m.head.boundsMax.z, m.head.boundsMax.x * 0.9f) << name << ": the face looks along +z";
        EXPECT_GT(m.shoulderLeft.x, 0) << name;
        EXPECT_LT(m.shoulderRight.x, 0) << name;
        EXPECT_LT(m.armLeft.boundsMin.y, -0.3f) << name << ": the arm hangs from its shoulder";
        EXPECT_EQ(Colours(m.body).count({static_cast<int>(ContestantColor(who).r * 100 + 0.5f),
                                         static_cast<int>(ContestantColor(who).g * 100 + 0.5f),
                                         static_cast<int>(ContestantColor(who).b * 100 + 0.5f)}),
                  1u)
            << name << " wears its colour";
    }
    EXPECT_NE(Colours(BuildCharacterModel(Contestant::Player).head),
              Colours(BuildCharacterModel(Contestant::Opponent).head));
}

TEST(ContestModels, EightSeatedJudgesEachLookDifferent) {
    ASSERT_EQ(JudgeStyleCount(), 8);
    std::set<std::string> names;
    std::set<std::set<std::tuple<int, int, int>>> looks;
    for (int i = 0; i < JudgeStyleCount(); ++i) {
        const JudgeModel m = BuildJudgeModel(i);
        const std::string name = JudgeStyleName(i);
        names.insert(name);
        for (const Mesh* part : {&m.body, &m.head, &m.armLeft, &m.armRight, &m.chair}) ExpectWellFormed(*part, name);
        EXPECT_NEAR(m.body.boundsMin.y, 0, 0.01f) << name;
        const float headTop = m.headCentre.y + m.head.boundsMax.y;
        EXPECT_GT(headTop, 1.2f) << name << ": above the 0.75 m table";
        EXPECT_LT(m.chair.boundsMin.z, -0.2f) << name << ": the chair's back stands behind the judge";
        EXPECT_GT(m.chair.boundsMax.y, 1.0f) << name;
        EXPECT_LT(m.armLeft.boundsMin.y, -0.4f) << name << ": arms long enough to hold the card over the head";
        std::set<std::tuple<int, int, int>> look = Colours(m.head);
        for (const auto& c : Colours(m.body)) look.insert(c);
        looks.insert(look);
    }
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(looks.size(), 8u) << "no two judges share their colours";
}

TEST(ContestModels, TheCardLiesFlatWithTwoDifferentFacesUnderneath) {
    const VotingCardModels card = BuildVotingCardModels();
    for (const Mesh* m : {&card.back, &card.playerFace, &card.enemyFace}) ExpectWellFormed(*m, m->name());
    EXPECT_NEAR(card.back.boundsMax.x - card.back.boundsMin.x, 0.34f, 0.01f);
    EXPECT_NEAR(card.back.boundsMax.z - card.back.boundsMin.z, 0.28f, 0.01f);
    EXPECT_LT(card.back.boundsMax.y - card.back.boundsMin.y, 0.03f) << "flat";
    for (const Mesh* face : {&card.playerFace, &card.enemyFace}) {
        EXPECT_LT(face->boundsMax.y, card.back.boundsMin.y + 0.001f) << face->name() << " lies on the -y side";
        EXPECT_LT(face->boundsMax.x, card.back.boundsMax.x) << face->name() << " within the board";
    }
    const auto player = Colours(card.playerFace), enemy = Colours(card.enemyFace);
    const Color blue = ContestantColor(Contestant::Player), orange = ContestantColor(Contestant::Opponent);
    auto key = [](Color c) {
        return std::tuple<int, int, int>{static_cast<int>(c.r * 100 + 0.5f), static_cast<int>(c.g * 100 + 0.5f),
                                         static_cast<int>(c.b * 100 + 0.5f)};
    };
    EXPECT_TRUE(player.count(key(blue)) && !player.count(key(orange))) << "the player's face is the player's colour";
    EXPECT_TRUE(enemy.count(key(orange)) && !enemy.count(key(blue))) << "the opponent's face is the opponent's colour";
    // The thumb: up on the player's face, down on the opponent's (white above
    // or below the middle of the face).
    auto whiteCentreZ = [](const Mesh& m) {
        float sum = 0;
        int n = 0;
        for (size_t i = 0; i < m.positions.size(); ++i)
            if (m.colors[i].r > 0.95f && m.colors[i].g > 0.95f && m.colors[i].b > 0.94f) sum += m.positions[i].z, ++n;
        return n ? sum / static_cast<float>(n) : 0.0f;
    };
    EXPECT_GT(whiteCentreZ(card.playerFace), 0.0f);
    EXPECT_LT(whiteCentreZ(card.enemyFace), 0.0f);
}

}  // namespace
}  // namespace pd
