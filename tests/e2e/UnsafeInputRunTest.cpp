// The real binary given files that are not what they seem: preferences
// paths that are devices, FIFOs, sockets or links, content that names
// folders, FIFOs and loops or holds nulls and huge numbers, snapshot folders
// and names taken by planted links, runs that could never end, and scripts
// of binary bytes. Each is refused with its exit code and a printable
// message naming the place, or written safely; none blocks or crashes.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/E2eSupport.h"

namespace {

namespace fs = std::filesystem;
using pd::e2e::RunPaintDuel;
using pd::e2e::RunResult;

// symlink_status looks at the link itself, so a link is recognised even when its target is
// missing; fs::status would report the target instead.
bool IsLink(const fs::path& p) { return fs::is_symlink(fs::symlink_status(p)); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// which differs from the text a caller expects.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Counts direct children only, and a link counts as one entry whatever it leads to. The empty
// braces make the end iterator.
long Entries(const std::string& folder) { return std::distance(fs::directory_iterator(folder), {}); }

/// No byte of the output could act on a terminal (newlines end lines).
bool Printable(const std::string& output) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would fail
    // the test for being below 0x20, so any UTF-8 text would count as unprintable. 0x7f is DEL;
    // tabs and carriage returns are refused as well.
    for (char c : output)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7f) return false;
    return true;
}

void MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a fixed array; snprintf stops at its size and keeps the final zero.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    // Binding creates the socket's node in the file system. The node stays after the descriptor is
    // closed, which is what the test needs.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// CopyContent gives a test its own content folder and EditJson then changes single fields in it.
// The copy has to come first, so that the edits never land in the source content.
class UnsafeInputRunTest : public pd::e2e::TempDirTest {
protected:
    /// A fresh copy of the game's content under the test folder.
    std::string CopyContent() {
        const std::string copy = File("content");
        // Copying onto existing files would fail, and a change made for an earlier case would
        // still be there.
        fs::remove_all(copy);
        const char* source = std::getenv("PD_CONTENT_DIR");
        // The environment variable, when set, wins over the folder built into the test.
        fs::copy(source ? source : PD_SOURCE_CONTENT_DIR, copy, fs::copy_options::recursive);
        return copy;
    }
    /// Rewrites a config file of `content` through `edit`.
    static void EditJson(const std::string& content, const std::string& file,
                         const std::function<void(nlohmann::ordered_json&)>& edit) {
        const std::string path = content + "/config/" + file;
        std::ifstream in(path);
        // The ordered type keeps the order of the fields, so the rewritten file differs in content
        // only where `edit` changed it.
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(in);
        edit(j);
        // The whole file was parsed above, so truncating it here loses nothing.
        std::ofstream(path, std::ios::trunc) << j.dump(2);
    }
};

TEST_F(UnsafeInputRunTest, PreferencesThatAreNotRegularFilesAreRefusedAndNeverTouched) {
    struct Case {
        const char* name;
        // The returned path may differ from p, as for the device, and an empty one skips the case.
        std::function<std::string(const std::string& p)> make;  // makes the node at p; returns the path to pass
        const char* kind;
    };
    const Case cases[] = {
        {"a folder",
         [](const std::string& p) {
             fs::create_directory(p);
             return p;
         },
         "a folder"},
        {"a FIFO",
         [](const std::string& p) {
             // Opening a FIFO for reading blocks until somebody writes to it. Nobody does here, so
             // a game that simply opened the path would hang instead of giving a message.
             EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
             return p;
         },
         "a FIFO"},
        {"a socket",
         [](const std::string& p) {
             MakeSocket(p);
             return p;
         },
         "a socket"},
        {"a link to a FIFO",
         [](const std::string& p) {
             EXPECT_EQ(::mkfifo((p + ".fifo").c_str(), 0600), 0);
             // The target is a bare name, p.fifo, resolved from the folder of the link. The
             // message is expected to name the link's path but the kind of what it leads to.
             fs::create_symlink(fs::path(p).filename().string() + ".fifo", p);
             return p;
         },
         "a FIFO"},
        // As root a store that renamed it aside would move the system's own
        // /dev/null: only tried where that cannot happen.
        {"a character device", [](const std::string&) { return std::string(::geteuid() != 0 ? "/dev/null" : ""); },
         "a character device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses the name p again, so the nodes of the previous case have to go first.
        for (const auto& e : fs::directory_iterator(_dir)) fs::remove_all(e.path());
        const std::string path = c.make(File("p"));
        if (path.empty()) continue;
        // The type and the number of entries are taken before the run and compared after it. Links
        // are not followed, so a link that was replaced by a regular file would show as a changed
        // type.
        const auto type = fs::symlink_status(path).type();
        const long entries = Entries(_dir);
        const RunResult r = RunPaintDuel({"--headless", "--frames", "2", "--prefs", path});
        // A path given by flag is refused as a usage error, unlike the default path further down,
        // where the game goes on.
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_TRUE(Contains(r.output, "--prefs: \"" + path + "\" is " + c.kind + ", not a regular file")) << r.output;
        EXPECT_EQ(fs::symlink_status(path).type(), type) << "left as it is";
        EXPECT_EQ(Entries(_dir), entries) << "nothing moved aside or written beside it";
    }

    // The default path, where no flag can be refused: the store logs the
    // problem, never opens the FIFO for a blocking read, and play goes on.
    fs::remove_all(File("p"));
    fs::create_directories(File("xdg/paintduel"));
    ASSERT_EQ(::mkfifo(File("xdg/paintduel/prefs.json").c_str(), 0600), 0);
    // The script changes a preference, so the store has something it would want to save. The FIFO
    // must still be the only entry in its folder afterwards.
    const std::string script = Write("s.txt", "pref int Stage 4\nframes 2\n");
    // Both variables point into the test folder, so the run finds the planted FIFO and stays away
    // from the preferences of whoever runs the tests.
    const RunResult r =
        RunPaintDuel({"--headless", "--script", script}, "", {"XDG_CONFIG_HOME=" + File("xdg"), "HOME=" + _dir});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(Contains(r.output, "prefs.json\" is a FIFO, not a regular file; starting from defaults")) << r.output;
    EXPECT_TRUE(fs::is_fifo(File("xdg/paintduel/prefs.json")));
    EXPECT_EQ(Entries(File("xdg/paintduel")), 1);
}

TEST_F(UnsafeInputRunTest, ALinkedPreferencesFileIsWrittenThroughToItsTarget) {
    fs::create_directory(File("real"));
    // The target does not exist yet, so the link dangles until the game saves. Being relative, it
    // is resolved from the test folder, where the link lies.
    fs::create_symlink("real/prefs.json", File("prefs.json"));
    const std::string script = Write("s.txt", "pref int Stage 6\nframes 2\n");
    const RunResult r = RunPaintDuel({"--headless", "--script", script, "--prefs", File("prefs.json")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // A store that writes a new file and renames it over the given path would replace the link;
    // the new file has to take the place of the target instead.
    EXPECT_TRUE(IsLink(File("prefs.json"))) << "the link is kept";
    std::ifstream in(File("real/prefs.json"));
    const auto json = nlohmann::json::parse(in, nullptr, false);
    // The script's "pref int Stage 6" is stored under its type, as {"int": 6}.
    EXPECT_EQ(json["values"]["Stage"], (nlohmann::json{{"int", 6}}));
}

TEST_F(UnsafeInputRunTest, ContentThatIsNotWhatItSeemsIsExitThreeNamingFileAndField) {
    using Json = nlohmann::ordered_json;
    struct Case {
        const char* name;
        // Gets the path of a fresh content copy and breaks it in place before the game starts.
        std::function<void(const std::string& content)> mutate;
        std::vector<std::string> messages;  // each expected in the output
    };
    const Case cases[] = {
        {"a painting that is a folder",
         [](const std::string& c) {
             EditJson(c, "ItemApple.json", [](Json& j) { j["enemyPaintings"][0] = "paintings"; });
         },
         {"config/ItemApple.json: enemyPaintings[0]: cannot load \"paintings\": is a folder, not a regular file"}},
        {"a painting that is a FIFO",
         [](const std::string& c) {
             // ASSERT returns only from this lambda: the run would still follow, but the test is
             // already marked as failed.
             ASSERT_EQ(::mkfifo((c + "/paintings/fifo.png").c_str(), 0600), 0);
             EditJson(c, "ItemApple.json", [](Json& j) { j["enemyPaintings"][1] = "paintings/fifo.png"; });
         },
         {"config/ItemApple.json: enemyPaintings[1]: cannot load \"paintings/fifo.png\": is a FIFO, not a regular "
          "file"}},
        {"a material that is a folder",
         [](const std::string& c) {
             EditJson(c, "PaintingConfig.json", [](Json& j) { j["paintableCanvasMaterial"] = "materials"; });
         },
         {"config/PaintingConfig.json: paintableCanvasMaterial: cannot load \"materials\": is a folder"}},
        {"a loop of links, a folder and a FIFO among the config files, and the other problems still listed",
         [](const std::string& c) {
             // Each link leads to the other, so opening either one fails with the system's own
             // text for too many links. The first is created while its target does not exist,
             // which symlinks allow.
             fs::create_symlink("Loop2.json", c + "/config/Loop1.json");
             fs::create_symlink("Loop1.json", c + "/config/Loop2.json");
             fs::create_directory(c + "/config/Folder.json");
             ASSERT_EQ(::mkfifo((c + "/config/Fifo.json").c_str(), 0600), 0);
             // An ordinary range error in a readable file: its message shows that the loader goes
             // on after the entries it could not open.
             EditJson(c, "PaintingConfig.json", [](Json& j) { j["paintActivateDelay"] = 0; });
         },
         {"config/Loop1.json: cannot open: Too many levels of symbolic links",
          "config/Loop2.json: cannot open: Too many levels of symbolic links",
          "config/Folder.json: is a folder, not a regular file", "config/Fifo.json: is a FIFO, not a regular file",
          "config/PaintingConfig.json: paintActivateDelay: must be greater than 0"}},
        {"the layout is a FIFO",
         [](const std::string& c) {
             // mkfifo fails on a name that exists, so the real layout has to be removed first.
             fs::remove(c + "/layout/Main.json");
             ASSERT_EQ(::mkfifo((c + "/layout/Main.json").c_str(), 0600), 0);
         },
         {"layout/Main.json: is a FIFO, not a regular file"}},
        {"curve keys beyond a float",
         [](const std::string& c) {
             EditJson(c, "PaintingConfig.json", [](Json& j) {
                 // The largest float is about 3.4e38. 1e39 is still a valid double, so the JSON
                 // parses and only the narrowing to float can refuse it.
                 j["paintBlobAppearAnimation"][1]["v"] = 1e39;
                 j["toolDistanceChangeAnimation"][0]["t"] = -1e39;
             });
         },
         {"config/PaintingConfig.json: paintBlobAppearAnimation[1].v: the number is out of range",
          "config/PaintingConfig.json: toolDistanceChangeAnimation[0].t: the number is out of range"}},
        {"nulls in reference lists and for required references",
         [](const std::string& c) {
             EditJson(c, "PaintingConfig.json", [](Json& j) {
                 // Seven nulls in four files, and a message for each: list elements are named by
                 // their index, such as colors[2], and every message says what kind of reference
                 // was expected.
                 j["colors"][2] = nullptr;
                 j["paintableCanvasMaterial"] = nullptr;
                 j["paintCanvasTemplate"] = nullptr;
             });
             EditJson(c, "ItemApple.json", [](Json& j) {
                 j["enemyPaintings"][0] = nullptr;
                 j["itemColors"][1] = nullptr;
             });
             EditJson(c, "DisplayConfig.json", [](Json& j) { j["items"][0] = nullptr; });
             EditJson(c, "DisplayInstaller.json", [](Json& j) { j["config"] = nullptr; });
         },
         {"config/PaintingConfig.json: colors[2]: expected the name of a PaintColorConfig asset, got null",
          "config/PaintingConfig.json: paintableCanvasMaterial: expected a path under the content folder, got null",
          "config/PaintingConfig.json: paintCanvasTemplate: expected a template name, got null",
          "config/ItemApple.json: enemyPaintings[0]: expected a path under the content folder, got null",
          "config/ItemApple.json: itemColors[1]: expected the name of a PaintColorConfig asset, got null",
          "config/DisplayConfig.json: items[0]: expected the name of a DisplayItemConfig asset, got null",
          "config/DisplayInstaller.json: config: expected the name of a DisplayConfig asset, got null"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, so the messages can only come from that case's change.
        const std::string content = CopyContent();
        c.mutate(content);
        const RunResult r =
            RunPaintDuel({"--headless", "--frames", "2", "--content", content, "--prefs", File("p.json")});
        EXPECT_EQ(r.exitCode, 3) << r.output;
        for (const auto& m : c.messages) EXPECT_TRUE(Contains(r.output, m)) << m << "\n" << r.output;
        // The bad content has to be reported by place and reason, not caught as a general failure.
        EXPECT_FALSE(Contains(r.output, "unexpected error")) << r.output;
    }
    // A file the process may not read, where the test may take the right
    // away (root reads everything).
    if (::geteuid() != 0) {
        // Copied again, because the folder still holds the nulls of the last case.
        const std::string content = CopyContent();
        ::chmod((content + "/config/ItemBanana.json").c_str(), 0);
        const RunResult r =
            RunPaintDuel({"--headless", "--frames", "2", "--content", content, "--prefs", File("p.json")});
        EXPECT_EQ(r.exitCode, 3) << r.output;
        EXPECT_TRUE(Contains(r.output, "config/ItemBanana.json: cannot open: Permission denied")) << r.output;
    }
}

TEST_F(UnsafeInputRunTest, TheSnapshotNeverGoesThroughALink) {
    const std::string folder = "Assets/_Game/Art/Textures/EnemyPaintings";
    const std::string script =
        Write("snap.txt", "frames 30\nclick StartGameButton\nwait 0.5\nclick PaintingSaveAsTextureButton\nframes 2\n");
    // The only file outside the snapshot folder. Its text and the number of entries beside it show
    // later whether anything was written through a link.
    const std::string victim = Write("outside/victim.png", "keep me");
    auto run = [&](const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = {"--headless", "--script", script, "--prefs", File("p.json"), "--seed", "1"};
        const auto tools = pd::e2e::DeveloperTools();
        args.insert(args.end(), tools.begin(), tools.end());
        args.insert(args.end(), extra.begin(), extra.end());
        return RunPaintDuel(args, _dir);
    };

    // 1. The folder is a link leading out: refused, nothing written there.
    fs::create_directories(File("Assets/_Game/Art/Textures"));
    // The link has the name of the folder the game saves into, so following it would put the
    // picture beside the victim.
    fs::create_symlink(File("outside"), File(folder));
    RunResult r = run();
    // Refusing the snapshot does not fail the run: the message is logged, the script goes on, and
    // the exit code stays 0.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(Contains(r.output, "\"EnemyPaintings\" is a symbolic link, not a folder")) << r.output;
    EXPECT_EQ(Entries(File("outside")), 1);

    // 2. Links planted at every name the next minutes could give: each stays
    // untouched except the one replaced by the new picture.
    fs::remove(File(folder));
    // Removing the link left its target alone; now a real folder takes its place, so the game gets
    // as far as choosing a file name.
    fs::create_directory(File(folder));
    const std::time_t now = std::time(nullptr);
    // The file name carries the time down to the second, so there is one link for each second from
    // two before now to 119 after it, 122 in all. The run has to save within that window to meet
    // one.
    for (std::time_t t = now - 2; t < now + 120; ++t) {
        std::tm local{};
        ::localtime_r(&t, &local);
        // The finished name has 43 characters, well within the buffer.
        char name[96];
        std::strftime(name, sizeof name, "EnemyPainting_lemon_%Y-%m-%d_%H.%M.%S.png", &local);
        fs::create_symlink(victim, File(folder + "/" + name));
    }
    r = run();
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(Contains(r.output, "PaintingSaveAsTextureButton: saved")) << r.output;
    // Every link leads to this one file, so a write through any of them would have changed its
    // text.
    EXPECT_EQ(ReadAll(victim), "keep me");
    int pictures = 0;
    // Adds one for each entry that is not a link. The result must be exactly one: the new picture
    // as a regular file.
    for (const auto& e : fs::directory_iterator(File(folder))) pictures += !IsLink(e.path());
    EXPECT_EQ(pictures, 1);

    // 3. An item id with control characters is refused with a printable message.
    const std::string content = CopyContent();
    // The line feed and the escape byte must come back in the message as the visible texts \x0a
    // and \x1b, so the output cannot move the cursor or clear the screen.
    EditJson(content, "ItemLemon.json", [](nlohmann::ordered_json& j) { j["itemId"] = "ap\nple\x1b[2J"; });
    r = run({"--content", content});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(Contains(r.output, "item id \"ap\\x0aple\\x1b[2J\" cannot be part of a file name")) << r.output;
    EXPECT_TRUE(Printable(r.output)) << r.output;
}

TEST_F(UnsafeInputRunTest, RunsThatCouldNeverEndAreRefusedAndMessagesStayPrintable) {
    struct Case {
        const char* name;
        std::vector<std::string> flags;
        // Also names the place in the expected messages: the text is written to s.txt, and s.txt:1
        // is its first line.
        std::string script;  // empty: none
        const char* message;
    };
    using namespace std::string_literals;
    // 86400 seconds are one day, and 5184000 frames are that day at 60 frames a second.
    // 9223372036854775807 is the largest signed 64-bit number, so it still parses and only the
    // limit can refuse it. In the binary case the s suffix makes a std::string that keeps the zero
    // byte; a plain literal would end there, and the \x00 and \xff of the message would never be
    // reached.
    const Case cases[] = {
        {"a tiny --dt", {"--dt", "1e-30"}, "", "--dt: must be from 0.0001 to 1/3 second, got \"1e-30\""},
        {"endless --frames", {"--frames", "9223372036854775807"}, "", "--frames: must be at most 5184000"},
        {"endless --seconds", {"--seconds", "1e300"}, "", "--seconds: must be at most 86400"},
        {"a wait of years", {}, "wait 1e9\n", "s.txt:1: wait: the duration must be at most 86400 seconds"},
        {"endless frames", {}, "frames 9223372036854775807\n", "s.txt:1: frames: the count must be at most 5184000"},
        {"an endless drag", {}, "drag 1 1 2 2 1e9\n", "s.txt:1: drag: the duration must be at most 86400 seconds"},
        {"binary bytes", {}, "\x1b[2J\x07\0\xff\n"s, "s.txt:1: unknown command \"\\x1b[2J\\x07\\x00\\xff\""},
        {"a control byte in a flag",
         {"--seconds", "\x1b]0;owned\x07"},
         "",
         "--seconds: needs a number of seconds, got \"\\x1b]0;owned\\x07\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--headless", "--prefs", File("p.json")};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        // A case without a script must not get the flag at all, so that its refusal comes from the
        // flag under test.
        if (!c.script.empty()) args.insert(args.end(), {"--script", Write("s.txt", c.script)});
        const RunResult r = RunPaintDuel(args, _dir);
        // A bad script counts as a usage error like a bad flag, since it is refused while being
        // read, not while being played.
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_TRUE(Contains(r.output, c.message)) << r.output;
        EXPECT_TRUE(Printable(r.output)) << r.output;
        // Runs that are accepted save their preferences, so the absent file shows that the game
        // never got that far.
        EXPECT_FALSE(fs::exists(File("p.json"))) << "refused before anything runs";
    }
}

}  // namespace
