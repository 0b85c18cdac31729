// Config assets: loading through field descriptions, references by name,
// bounds, one message per problem, and the inspector's text conversions.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Log.h"
#include "engine/config/AssetDatabase.h"
#include "engine/config/ResourceLoaders.h"
#include "engine/config/TypeDescription.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempDir.h"

namespace pd {
namespace {

// The names serve both ways: files and the inspector may write them in any letter case ("angry",
// "ANGRY"), and they are shown as spelled here.
enum class Mood { Calm, Angry };
PD_ENUM_NAMES(Mood, {Mood::Calm, "Calm"}, {Mood::Angry, "Angry"})

class Swatch : public ConfigAsset {
    // The macro declares StaticDescription(), which is defined further down, once the members it
    // points to are known.
    PD_CONFIG_ASSET(Swatch)
public:
    Color color{1, 1, 1, 1};
};

// Has no data. What counts is whether a template carries it: MarkerTemplate does and Plain does
// not, which gives the tests a good and a bad template reference.
class Marker : public Component {
    PD_COMPONENT(Marker)
};

/// A resource read from a file under the content folder.
struct Picture {
    // The stem of the file's path, set by the loader registered in SetUp, so pic.png gives "pic".
    std::string name;
};

// Has a field for each kind of value the loader is tested with. The defaults of speed and limits
// meet their bounds, but an empty swatches list does not, so a palette without swatches gets an
// error from validation.
class Palette : public ConfigAsset {
    PD_CONFIG_ASSET(Palette)
public:
    // Plain pointers to assets that were loaded separately and are looked up by name. Read them
    // only after Finish() has run.
    std::vector<Swatch*> swatches;
    float speed = 2;
    int count = 0;
    bool loud = false;
    std::string label = "x";
    Mood mood = Mood::Calm;
    Vec2 limits{0, 0};
    AnimationCurve curve;
    Template<Marker> marker;
    std::shared_ptr<Picture> picture;
    Swatch* accent = nullptr;  // optional
};

// Built on the first call and kept until the program ends, so references and field pointers taken
// from it stay valid.
const TypeDescription& Swatch::StaticDescription() {
    static const TypeDescription d = TypeDescription::Of<Swatch>("Swatch").Field("color", &Swatch::color).Build();
    return d;
}

// The order of the Field calls is the order of fields(), and a test relies on swatches being
// first. The bounds in braces are checked by Validate. OptionalField is what lets accent be null;
// the same null in marker or picture is an error.
const TypeDescription& Palette::StaticDescription() {
    static const TypeDescription d = TypeDescription::Of<Palette>("Palette")
                                         .Field("swatches", &Palette::swatches, {Bounds::NonEmpty<Swatch*>()})
                                         .Field("speed", &Palette::speed, {Bounds::Positive()})
                                         .Field("count", &Palette::count)
                                         .Field("loud", &Palette::loud)
                                         .Field("label", &Palette::label)
                                         .Field("mood", &Palette::mood)
                                         .Field("limits", &Palette::limits, {Bounds::MinNotAboveMax()})
                                         .Field("curve", &Palette::curve)
                                         .Field("marker", &Palette::marker)
                                         .Field("picture", &Palette::picture)
                                         .OptionalField("accent", &Palette::accent)
                                         .Build();
    return d;
}

// GoogleTest builds a new fixture for every test, so the database, the errors and the log start
// empty each time.
class ConfigTest : public ::testing::Test {
protected:
    // Types, templates and the resource loader have to be registered before the first Load,
    // because files refer to all three by name.
    void SetUp() override {
        types.Register<Swatch>();
        types.Register<Palette>();
        templates.Create("MarkerTemplate").AddComponent<Marker>();
        templates.Create("Plain");
        // This loader neither opens the file nor sets an error. Any error text a test sees for a
        // picture therefore comes from ResourceLoaders itself.
        resources.Register<Picture>([](const std::string& path, std::string*) {
            return std::make_shared<Picture>(Picture{std::filesystem::path(path).stem().string()});
        });
        resources.SetContentDir(content.path());
        // The content does not matter, only that a regular file exists under this name.
        std::ofstream(content.File("pic.png")) << "picture";
        // Holds the addresses of the fixture's members, so it must not be used after the fixture
        // is gone.
        services = {&types, &templates, &resources};
        Log::AddSink(&log);
    }
    // The sink is a member, so it must be taken out of the log before the fixture is destroyed, or
    // the log would keep a dangling pointer.
    void TearDown() override { Log::RemoveSink(&log); }

    // Loads from text, with no file on disk; the file name serves for messages and as the default
    // asset name. Errors and fixups pile up over several calls until a test resets them.
    ConfigAsset* Load(const std::string& file, const std::string& text) {
        return db.LoadText(file, text, services, errors, fixups);
    }
    // Call once, after all Loads, so that assets can refer to each other whatever their order. The
    // fixups come first, so that the bounds are checked on finished values.
    void Finish() {
        for (auto& f : fixups) f();
        for (const auto& a : db.assets()) AssetDatabase::Validate(*a, errors);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& e : errors.all()) out.push_back(e.ToString());
        return out;
    }

    testing::TempDir content;
    ConfigTypeRegistry types;
    TemplateRegistry templates;
    ResourceLoaders resources;
    AssetDatabase::Services services;
    AssetDatabase db;
    ConfigErrors errors;
    std::vector<std::function<void()>> fixups;
    CaptureLogSink log;
};

TEST_F(ConfigTest, LoadsEveryKindOfFieldAndResolvesReferencesByName) {
    Load("red.json", R"({"type":"Swatch","name":"Red","color":[1,0,0]})");
    // Without a name field the asset is called after its file. The colour is read as pairs of hex
    // digits, red, green, blue, alpha: 80 is 128, so alpha is 128 / 255.
    Load("blue.json", R"({"type":"Swatch","color":"#0000FF80"})");
    // The cast is unchecked and relies on "type" being Palette. A failed load has to be caught by
    // the null check below before p is used.
    auto* p = static_cast<Palette*>(Load("p.json", R"({
        "type": "Palette", "name": "Main",
        "swatches": ["Red", "blue"], "speed": 3.5, "count": 4, "loud": true, "label": "hi",
        "mood": "angry", "limits": [-1, 2], "curve": [{"t":0,"v":0},{"t":1,"v":2,"in":2,"out":2}],
        "marker": "MarkerTemplate", "picture": "pic.png", "accent": null})"));
    Finish();
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.all()[0].ToString());
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->swatches.size(), 2u);
    EXPECT_EQ(p->swatches[0]->name(), "Red");
    EXPECT_EQ(p->swatches[1]->name(), "blue") << "the name defaults to the file stem";
    EXPECT_EQ(p->swatches[1]->color, (Color{0, 0, 1, 128 / 255.0f}));
    EXPECT_FLOAT_EQ(p->speed, 3.5f);
    EXPECT_EQ(p->mood, Mood::Angry);
    // At a key's own time the curve gives that key's value, here 2 at t = 1.
    EXPECT_FLOAT_EQ(p->curve.Evaluate(1), 2.0f);
    EXPECT_EQ(p->marker.templateName, "MarkerTemplate");
    ASSERT_NE(p->picture, nullptr);
    EXPECT_EQ(p->picture->name, "pic");
    EXPECT_EQ(p->accent, nullptr) << "an optional reference may be none";
    EXPECT_EQ(db.Find<Palette>("Main"), p);
}

// The list is compared whole, so an extra message fails the test too. The file also leaves out
// marker and picture, and no message is expected for them: a missing field keeps its default,
// unlike an explicit null.
TEST_F(ConfigTest, UnknownFieldWrongTypeAndMissingReferenceGiveOneMessageEach) {
    Load("bad.json", R"({"type":"Palette","name":"Bad","speeed":1,"count":"four","swatches":["Nope"]})");
    Finish();
    std::vector<std::string> want = {
        "bad.json: speeed: unknown field of Palette",
        "bad.json: count: expected an integer, got a string",
        "bad.json: swatches[0]: no asset named \"Nope\"",
    };
    EXPECT_EQ(Messages(), want);
    // Each error is also logged, once.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

// Each row is loaded as f.json, so its asset is named f unless the text gives a name. The "wrong
// asset type" row uses that to refer to itself, a Palette where a Swatch is needed.
TEST_F(ConfigTest, FileLevelAndBoundProblemsNameTheirPlace) {
    struct Case {
        const char* name;
        const char* text;
        // Only the start of the message, so rows need not repeat the rest of its wording.
        const char* message;
    } cases[] = {
        {"malformed", "{\"type\": \"Palette\",\n  \"speed\": }", "f.json: malformed JSON at line 2"},
        {"no type", R"({"name":"x"})", "f.json: type: missing or not a string"},
        {"unknown type", R"({"type":"Easel"})", "f.json: type: unknown asset type \"Easel\""},
        {"bound", R"({"type":"Palette","swatches":[],"speed":0})", "f.json: swatches: must hold at least one entry"},
        {"range", R"({"type":"Swatch","color":[1,0]})", "f.json: color: expected a colour"},
        {"wrong asset type", R"({"type":"Palette","swatches":["f"]})", "f.json: swatches[0]: asset \"f\" is a Palette"},
        {"template without component", R"({"type":"Palette","swatches":[],"marker":"Plain"})",
         "f.json: marker: template \"Plain\" has no component"},
        {"min above max", R"({"type":"Palette","limits":[2,1]})", "f.json: limits: the first value (min)"},
        {"float out of range", R"({"type":"Palette","speed":1e39})", "f.json: speed: the number is out of range"},
        {"vector out of range", R"({"type":"Palette","limits":[0,-1e300]})",
         "f.json: limits[1]: the number is out of range"},
        {"int beyond 32 bits", R"({"type":"Palette","count":18446744073709551615})",
         "f.json: count: the integer is out of range"},
        {"int with a fraction", R"({"type":"Palette","count":2.5})", "f.json: count: expected an integer, got 2.5"},
        // Curve keys follow the same number rule as every other float.
        {"curve value out of range", R"({"type":"Palette","curve":[{"t":0,"v":1e39}]})",
         "f.json: curve[0].v: the number is out of range"},
        {"curve time out of range", R"({"type":"Palette","curve":[{"t":-1e39,"v":0}]})",
         "f.json: curve[0].t: the number is out of range"},
        {"curve slope out of range", R"({"type":"Palette","curve":[{"t":0,"v":0,"in":0,"out":1e300}]})",
         "f.json: curve[0].out: the number is out of range"},
        // None only where the field allows it.
        {"null in a reference list", R"({"type":"Palette","swatches":[null]})",
         "f.json: swatches[0]: expected the name of a Swatch asset, got null"},
        {"null template", R"({"type":"Palette","swatches":[],"marker":null})",
         "f.json: marker: expected a template name, got null"},
        {"null resource", R"({"type":"Palette","swatches":[],"picture":null})",
         "f.json: picture: expected a path under the content folder, got null"},
        // Text quoted from the file stays printable.
        {"control characters in a name", R"({"type":"Palette","swatches":["a\u001b[2J\u0000b"]})",
         "f.json: swatches[0]: no asset named \"a\\x1b[2J\\x00b\""},
        {"control characters in a field name", R"({"type":"Palette","\n\u0007":1})",
         "f.json: \\x0a\\x07: unknown field of Palette"},
    };
    for (const auto& c : cases) {
        // Assets, errors and fixups are reset together. A fixup left over from the row before
        // would run again in Finish(), for an asset the database has already dropped.
        db.Clear();
        errors = ConfigErrors();
        fixups.clear();
        Load("f.json", c.text);
        Finish();
        // Must stop the test when there is no error, because the failure text below reads
        // Messages()[0].
        ASSERT_FALSE(errors.empty()) << c.name;
        // One match is enough, since many rows cause a second error: an empty swatches list also
        // breaks its own bound.
        bool found = false;
        for (const auto& m : Messages()) found |= m.rfind(c.message, 0) == 0;
        EXPECT_TRUE(found) << c.name << ": got " << Messages()[0];
    }
}

// All rows write to the same palette in order, so a refused write must show what the last accepted
// one left: speed becomes 2.5, then 10, and stays 10 after "fast" and "0x10". Blanks around a
// number are dropped, but a string keeps them. The limits and swatches rows are refused although
// their text looks sensible, and their values stay as they were.
TEST_F(ConfigTest, InspectorTextConversionsFollowTheFieldType) {
    Palette p;
    const TypeDescription& d = Palette::StaticDescription();
    struct Case {
        const char* field;
        const char* text;
        bool accepted;
        const char* shownAfter;
    } cases[] = {
        {"speed", " 2.5 ", true, "2.5"},  {"speed", "1e1", true, "10"},      {"speed", "fast", false, "10"},
        {"speed", "0x10", false, "10"},   {"count", "7", true, "7"},         {"count", "7.5", false, "7"},
        {"loud", "TrUe", true, "true"},   {"loud", "yes", false, "true"},    {"label", " a b ", true, " a b "},
        {"mood", "ANGRY", true, "Angry"}, {"mood", "happy", false, "Angry"}, {"limits", "1, 2", false, "(0, 0)"},
        {"swatches", "Red", false, "[]"},
    };
    for (const auto& c : cases) {
        const FieldDescription* f = d.FindField(c.field);
        // Stops here if the name has no field, as f is used right after.
        ASSERT_NE(f, nullptr) << c.field;
        EXPECT_EQ(f->writeFromText(p, c.text), c.accepted) << c.field << " <- " << c.text;
        EXPECT_EQ(f->readText(p), c.shownAfter) << c.field << " <- " << c.text;
    }
    // Fields come in declaration order, and a typed write goes through.
    EXPECT_EQ(d.fields()[0].name, "swatches");
    // The value inside std::any must have the field's exact type. 4.0f is a float and is taken;
    // the int 4 on the next line is refused, not converted.
    EXPECT_TRUE(d.FindField("speed")->write(p, std::any(4.0f)));
    EXPECT_FALSE(d.FindField("speed")->write(p, std::any(4)));
    EXPECT_FLOAT_EQ(p.speed, 4.0f);
}

// The expected errors are compared in full, and their system part, such as "Too many levels of
// symbolic links", is the wording of Linux.
TEST_F(ConfigTest, ResourcesMustBeRegularFiles) {
    std::filesystem::create_directory(content.File("folder.png"));
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. A loader
    // that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(content.File("fifo.png").c_str(), 0600), 0);
    // A link may be made before its target exists, so the two can point at each other. The targets
    // are relative to the folder the links are in.
    std::filesystem::create_symlink("loop-b.png", content.File("loop-a.png"));
    std::filesystem::create_symlink("loop-a.png", content.File("loop-b.png"));
    // A link to a regular file is followed and loads, so it is the target's kind that counts.
    std::filesystem::create_symlink("pic.png", content.File("link.png"));
    struct Case {
        const char* path;
        const char* error;  // nullptr: loads
    } cases[] = {
        {"pic.png", nullptr},
        {"link.png", nullptr},
        {"folder.png", "is a folder, not a regular file"},
        {"fifo.png", "is a FIFO, not a regular file"},  // and returns at once
        {"loop-a.png", "cannot open: Too many levels of symbolic links"},
        {"missing.png", "cannot open: No such file or directory"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto picture = resources.Load<Picture>(c.path, &error);
        EXPECT_EQ(picture != nullptr, c.error == nullptr) << c.path;
        if (c.error) {
            EXPECT_EQ(error, c.error) << c.path;
        }
    }
}

// The bad entries sort between a.json and z.json. Finding z at the end shows that loading went on
// after the errors.
TEST_F(ConfigTest, EveryBadEntryOfAFolderIsReportedAndTheOthersLoad) {
    testing::TempDir folder;
    std::ofstream(folder.File("a.json")) << R"({"type":"Swatch","color":[1,0,0]})";
    std::ofstream(folder.File("z.json")) << R"({"type":"Swatch","color":[0,1,0]})";
    std::filesystem::create_symlink("loop2.json", folder.File("loop1.json"));
    std::filesystem::create_symlink("loop1.json", folder.File("loop2.json"));
    std::filesystem::create_directory(folder.File("folder.json"));
    ASSERT_EQ(::mkfifo(folder.File("fifo.json").c_str(), 0600), 0);
    std::ofstream(folder.File("locked.json")) << "{}";
    ::chmod(folder.File("locked.json").c_str(), 0);
    // Root can read the file in spite of its mode 0, so the expected list depends on who runs the
    // test.
    const bool canLock = ::access(folder.File("locked.json").c_str(), R_OK) != 0;  // root reads everything

    EXPECT_FALSE(db.LoadFolder(folder.path(), services, errors));
    // Errors are expected in order of file name, not in the order the entries were created.
    std::vector<std::string> want = {
        folder.File("fifo.json") + ": is a FIFO, not a regular file",
        folder.File("folder.json") + ": is a folder, not a regular file",
        folder.File("loop1.json") + ": cannot open: Too many levels of symbolic links",
        folder.File("loop2.json") + ": cannot open: Too many levels of symbolic links",
    };
    // Position 2 keeps the names sorted: folder, locked, loop1.
    if (canLock) want.insert(want.begin() + 2, folder.File("locked.json") + ": cannot open: Permission denied");
    std::vector<std::string> got = Messages();
    // When the file can be read, its "{}" is still not a valid asset. That message is not what
    // this test is about, so it is removed before comparing.
    if (!canLock) std::erase_if(got, [](const std::string& m) { return m.find("locked.json") != std::string::npos; });
    EXPECT_EQ(got, want);
    EXPECT_NE(db.Find<Swatch>("a"), nullptr);
    EXPECT_NE(db.Find<Swatch>("z"), nullptr);
}

// Looks at the text of the path alone, so none of these files need to exist. Two dots are refused
// as a whole path part but allowed inside a name, as in dots..ok.png. Backslashes, drive letters
// and control characters are refused as well.
TEST(ResourcePathTest, PathsMayNotLeaveTheContentFolder) {
    struct Case {
        const char* path;
        bool safe;
    } cases[] = {{"textures/apple.png", true},
                 {"../secret", false},
                 {"a/../../b", false},
                 {"/etc/passwd", false},
                 {"a\\b", false},
                 {"c:/x", false},
                 {"", false},
                 {"a/b\n", false},
                 {"dots..ok.png", true}};
    for (const auto& c : cases) EXPECT_EQ(ResourceLoaders::IsSafeRelativePath(c.path, nullptr), c.safe) << c.path;
}

}  // namespace
}  // namespace pd
