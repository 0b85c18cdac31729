// Start-up checks of the content the scenes need: their installer list, the
// assets they take by name and the SDK's settings are content errors (exit
// code 3) that name the file and the problem, found before any scene runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/scenes/GameBoot.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempDir.h"

namespace pd {
namespace {

namespace fs = std::filesystem;

// Relative to the content folder; the rows use it both to write the edited list and to name the
// file expected in the error.
const std::string kInstallers = "config/MainSceneInstallers.json";
// Every installer of the game scene, in the order the check names them.
const std::vector<std::string> kAll = {"StagesInstaller",     "DisplayInstaller",        "PaintingInstaller",
                                       "InputInstaller",      "CameraInstaller",         "MusicInstaller",
                                       "SFXInstaller",        "HapticFeedbackInstaller", "ZelkRemoteConfigInstaller",
                                       "EnemyInstaller",      "RevealingInstaller",      "JudgesInstaller",
                                       "CharactersInstaller", "TranslationInstaller"};

// Builds the tail of the error text from kAll, so its order must match the order in which the
// check names the installers.
std::string Needs() {
    std::string s = "; the scene needs ";
    for (size_t i = 0; i < kAll.size(); ++i) s += (i ? ", " : "") + kAll[i];
    return s;
}

/// Every installer's name but `leftOut`, quoted, then `extra`.
std::string AllBut(const std::string& leftOut, const std::string& extra = "") {
    // An empty leftOut matches no name and keeps all 14, at entries 0 to 13, so an extra entry
    // lands at 14. The extra must arrive already quoted, as it is pasted into the JSON as it is.
    std::string s;
    for (const std::string& name : kAll)
        if (name != leftOut) s += (s.empty() ? "\"" : ", \"") + name + "\"";
    return extra.empty() ? s : s + ", " + extra;
}

// An empty string gives an empty array, which is still a well-formed list.
std::string InstallerList(const std::string& entries) {
    return R"({"type": "SceneInstallerList", "name": "MainSceneInstallers", "installers": [)" + entries + "]}";
}

// Each row breaks a copy of the real content in one way, boots it, and expects exit code 3 with a
// single error line that names the file and the problem.
TEST(BootTest, ContentTheScenesNeedIsCheckedAtStartAndNamed) {
    struct Case {
        const char* name;
        std::function<void(const testing::TempDir&)> edit;
        std::string file;  // relative to the content folder
        std::string message;
    } cases[] = {
        {"an installer missing",
         [](const testing::TempDir& d) { d.Write("content/" + kInstallers, InstallerList(AllBut("InputInstaller"))); },
         kInstallers, "installers: lists no InputInstaller" + Needs()},
        {"an installer listed twice",
         [](const testing::TempDir& d) {
             // Entries count from zero: PaintingInstaller stands at 2 in kAll, and the extra one
             // follows at 14.
             d.Write("content/" + kInstallers, InstallerList(AllBut("", "\"PaintingInstaller\"")));
         },
         kInstallers,
         "installers: lists PaintingInstaller 2 times, at entries 2 (\"PaintingInstaller\"), 14 "
         "(\"PaintingInstaller\"); "
         "the scene needs it once"},
        {"two installers of one type",
         [](const testing::TempDir& d) {
             // A second asset with a different name but the same type. The check counts by type
             // and reports each entry by its own name, here InputInstaller at 3 and SecondInput at
             // 14.
             d.Write("content/config/SecondInput.json",
                     R"({"type": "InputInstaller", "name": "SecondInput", "config": "InputConfig"})");
             d.Write("content/" + kInstallers, InstallerList(AllBut("", "\"SecondInput\"")));
         },
         kInstallers,
         "installers: lists InputInstaller 2 times, at entries 3 (\"InputInstaller\"), 14 (\"SecondInput\"); the "
         "scene needs it once"},
        {"an empty list", [](const testing::TempDir& d) { d.Write("content/" + kInstallers, InstallerList("")); },
         kInstallers, "installers: lists no installer" + Needs()},
        {"no installer list", [](const testing::TempDir& d) { fs::remove(d.File("content/" + kInstallers)); }, "config",
         "no SceneInstallerList named \"MainSceneInstallers\""},
        {"no feature list",
         [](const testing::TempDir& d) {
             // The feature list goes together with its installer and the installer's entry, so no
             // name is left pointing at a removed asset and the one error is the missing
             // installer.
             fs::remove(d.File("content/config/ZelkRemoteConfig.json"));
             fs::remove(d.File("content/config/ZelkRemoteConfigInstaller.json"));
             d.Write("content/" + kInstallers, InstallerList(AllBut("ZelkRemoteConfigInstaller")));
         },
         kInstallers, "installers: lists no ZelkRemoteConfigInstaller" + Needs()},
        {"a malformed SDK setting",
         [](const testing::TempDir& d) { d.Write("content/sdk.json", R"({"fetchCompletesAfter": -2})"); }, "sdk.json",
         "fetchCompletesAfter: must be from 0 to 86400 seconds"},
        {"no SDK settings", [](const testing::TempDir& d) { fs::remove(d.File("content/sdk.json")); }, "sdk.json",
         "cannot open"},
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        // Edits go to a full copy, so the source content stays untouched and each row starts from
        // the complete set.
        fs::copy(PD_SOURCE_CONTENT_DIR, dir.File("content"), fs::copy_options::recursive);
        c.edit(dir);
        // A new fixture per row starts with its own log, so the counts below cover this boot
        // alone.
        testing::SceneFixture fixture;
        GameOptions options;
        options.contentDir = dir.File("content");
        EXPECT_EQ(BootGame(options), 3) << c.name;
        // For example, the folder's path followed by "content/sdk.json: cannot open". When the
        // installer list itself is gone there is no file to name, so that row expects the "config"
        // folder.
        const std::string expected = dir.File("content/" + c.file) + ": " + c.message;
        EXPECT_EQ(fixture.log().Count(LogLevel::Error, expected), 1) << c.name << ": no line\n  " << expected;
        // A content error must stop the boot before it causes a follow-on error about something
        // not being registered.
        EXPECT_EQ(fixture.log().Count(LogLevel::Error, "nothing is registered"), 0) << c.name;
        // Runs after a failed boot too, so that the next row does not start on top of this one's
        // state.
        ShutdownGame();
    }
}

// The counterpart of the broken rows: the unedited content must boot with code 0 and reach "Main"
// without one error. Each scene change takes effect at the end of a frame, so the two are checked
// one frame apart.
TEST(BootTest, TheRealContentStartsInTheLoadingScene) {
    testing::SceneFixture fixture;
    GameOptions options;
    options.contentDir = PD_SOURCE_CONTENT_DIR;
    // An assertion, because the frames below make no sense unless the boot succeeded.
    ASSERT_EQ(BootGame(options), 0);
    fixture.StepFrames(1);  // the load asked for at boot happens at the end of the first frame
    EXPECT_EQ(fixture.scene().name(), "Loading");
    fixture.StepFrames(1);  // content/sdk.json answers at once: the loader goes on to "Main"
    EXPECT_EQ(fixture.scene().name(), "Main");
    EXPECT_EQ(fixture.log().Count(LogLevel::Error), 0);
    ShutdownGame();
}

}  // namespace
}  // namespace pd
