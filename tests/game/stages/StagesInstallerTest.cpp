// The installer's set choice.

#include <gtest/gtest.h>

#include "game/stages/StagesInstaller.h"

namespace pd {
namespace {

// Runs InstallBindings once for each row of a table and resolves the stage list from the
// container, which shows which set the installer registered. Each row gets a fresh installer and
// container, so no binding carries over from the row before.
TEST(StagesInstallerTest, ChoosesTheMatchingSetElseTheFirstElseNothing) {
    // Each set holds a different config, so comparing the pointer lists tells the sets apart, even
    // hard and hard2, which share an id.
    StageConfig a, b, c;
    StagesSet control, hard, hard2;
    control.setId = "Control";
    control.stages = {&a};
    hard.setId = "Hard";
    hard.stages = {&b};
    hard2.setId = "Hard";
    hard2.stages = {&c};
    struct Case {
        const char* name;
        std::string id;
        std::vector<StagesSet*> sets;
        std::vector<StageConfig*>* want;  // nullptr: nothing registered
    } cases[] = {
        {"exact match", "Hard", {&control, &hard}, &hard.stages},
        {"first of equal ids", "Hard", {&control, &hard, &hard2}, &hard.stages},
        {"case-sensitive miss falls back to the first", "hard", {&hard, &control}, &hard.stages},
        {"unknown id falls back to the first", "Nope", {&control, &hard}, &control.stages},
        {"no sets registers nothing", "Control", {}, nullptr},
    };
    for (const auto& t : cases) {
        StagesInstaller installer;
        installer.currentSetId = t.id;
        installer.stagesSets = t.sets;
        DiContainer container;
        installer.InstallBindings(container);
        auto* got = container.Resolve<std::vector<StageConfig*>>();
        if (!t.want) {
            EXPECT_EQ(got, nullptr) << t.name;
        } else {
            // ASSERT, because the next line dereferences got.
            ASSERT_NE(got, nullptr) << t.name;
            EXPECT_EQ(*got, *t.want) << t.name;
        }
    }
}

}  // namespace
}  // namespace pd
