// The config inspector's rows and edits, and the debug switches' keys.

#include <gtest/gtest.h>

#include "engine/config/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/devtools/DebugPreferenceToggle.h"
#include "game/devtools/ScriptableInspectorFieldWidget.h"
#include "game/devtools/ScriptableInspectorList.h"
#include "game/devtools/ScriptableInspectorNameWidget.h"
#include "game/devtools/ScriptableInspectorWindow.h"
#include "game/widgets/Window.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Builds a scene holding an inspector window over two small config assets, then checks the rows
// against the assets' fields and types into them to see which edits reach the live objects. SetUp
// wires templates, list and window before the scene goes live, and the tests read the result back
// through Rows and Field. The last test stands apart from that scene: it runs a debug toggle
// through two scenes in turn that share one preferences store.
enum class Mood { Calm, Angry };
// These names are the text form of the enum: a row shows "Calm", and a typed "angry" finds
// Mood::Angry because letter case is ignored.
PD_ENUM_NAMES(Mood, {Mood::Calm, "Calm"}, {Mood::Angry, "Angry"})

/// A tool's tuning, as the inspector sees any config asset.
struct ToolTuning : ConfigAsset {
    // Declares StaticDescription, which is defined below the struct. The public label after it
    // keeps the fields reachable for the member pointers used there.
    PD_CONFIG_ASSET(ToolTuning)
public:
    float moveSpeed = 1.2f;
    bool loud = false;
    Vec2 limits{-1, 1};
};
// The order of the Field calls is the order of the inspector's rows. The bound on moveSpeed is
// what makes a typed "0" be refused, although it converts to a float.
const TypeDescription& ToolTuning::StaticDescription() {
    static const TypeDescription d = TypeDescription::Of<ToolTuning>("ToolTuning")
                                         .Field("moveSpeed", &ToolTuning::moveSpeed, {Bounds::Positive()})
                                         .Field("loud", &ToolTuning::loud)
                                         .Field("limits", &ToolTuning::limits)
                                         .Build();
    return d;
}

// Covers the two kinds of field that ToolTuning lacks, free text and an enum.
struct Voice : ConfigAsset {
    PD_CONFIG_ASSET(Voice)
public:
    std::string greeting = "hi";
    Mood mood = Mood::Calm;
};
const TypeDescription& Voice::StaticDescription() {
    static const TypeDescription d =
        TypeDescription::Of<Voice>("Voice").Field("greeting", &Voice::greeting).Field("mood", &Voice::mood).Build();
    return d;
}

class InspectorTest : public ::testing::Test {
protected:
    // The fixture starts out not live, so the list has its config and both templates before
    // GoLive; one frame later the rows are there to read.
    void SetUp() override {
        tool.SetName("BrushTuning");
        voice.SetName("JudgeVoice");
        // Holds pointers to the fixture's own members, so an edit in a row shows directly in tool
        // or voice. Their order here is the order of the row groups.
        inspected.configs = {&tool, &voice};
        // The row templates, under an inactive parent as the scene keeps them.
        GameObject& templates = fixture.scene().CreateObject("RowTemplates");
        templates.SetActive(false);
        GameObject& nameRow = templates.CreateChild("NameRow");
        nameRow.AddComponent<ScriptableInspectorNameWidget>()._label = &nameRow.AddComponent<TextLabel>();
        GameObject& fieldRow = templates.CreateChild("FieldRow");
        auto& widget = fieldRow.AddComponent<ScriptableInspectorFieldWidget>();
        widget.label = &fieldRow.CreateChild("Name").AddComponent<TextLabel>();
        widget.field = &fieldRow.CreateChild("Value").AddComponent<InputField>();

        GameObject& window = fixture.scene().CreateObject("ScriptableInspectorWindow");
        window.AddComponent<CanvasGroup>();
        inspectorWindow = &window.AddComponent<Window>();
        scroll = &window.CreateChild("ScrollView");
        list = &scroll->CreateChild("Content").AddComponent<ScriptableInspectorList>();
        list->scriptableInspectorConfig = &inspected;
        list->nameTemplate = &nameRow;
        list->fieldTemplate = &fieldRow;
        window.AddComponent<ScriptableInspectorWindow>().scrollViewObject = scroll;
        fixture.GoLive();
        fixture.StepFrames(1);
    }
    /// The rows as "name: text" lines, in order.
    std::vector<std::string> Rows() const {
        // A child adds a line according to the widget it carries. Asset names get "# " in front,
        // which sets them apart from field rows.
        std::vector<std::string> rows;
        for (const auto& child : list->gameObject().children()) {
            if (auto* n = child->GetComponent<ScriptableInspectorNameWidget>()) rows.push_back("# " + n->_label->text);
            if (auto* f = child->GetComponent<ScriptableInspectorFieldWidget>())
                rows.push_back(f->label->text + ": " + f->field->text());
        }
        return rows;
    }
    // The row is a child index that counts the name rows too: 0 and 4 are names, 1 to 3 are the
    // fields of tool, 5 and 6 those of voice. It must be a field row, as the widget is used
    // without a null check.
    InputField& Field(size_t row) const {
        return *list->gameObject().children()[row]->GetComponent<ScriptableInspectorFieldWidget>()->field;
    }

    testing::SceneFixture fixture{/*live=*/false};
    ToolTuning tool;
    Voice voice;
    ScriptableInspectorConfig inspected;
    // These three point at objects of the scene; SetUp fills them in and the fixture's scene keeps
    // them alive.
    Window* inspectorWindow = nullptr;
    GameObject* scroll = nullptr;
    ScriptableInspectorList* list = nullptr;
};

TEST_F(InspectorTest, RowsFollowTheAssetsAndTheirFieldsInOrder) {
    EXPECT_EQ(Rows(), (std::vector<std::string>{"# BrushTuning", "moveSpeed: 1.2", "loud: false", "limits: (-1, 1)",
                                                "# JudgeVoice", "greeting: hi", "mood: Calm"}));
    EXPECT_FALSE(Field(3).interactable) << "a vector has no text form to edit";
    // The scrolling area shows only while the window is open.
    EXPECT_FALSE(scroll->activeSelf());
    inspectorWindow->Open();
    EXPECT_TRUE(scroll->activeSelf());
    inspectorWindow->Close();
    EXPECT_FALSE(scroll->activeSelf());
}

// The cases share one scene and run in order, so each starts from what the one before left. "fast"
// and "0" must both leave the 0.3 that " 3e-1 " wrote, and "FALSE" shows a change only because
// "TrUe" came first.
TEST_F(InspectorTest, EditsThatConvertAreWrittenLiveAndOthersAreIgnored) {
    struct Case {
        const char* name;
        size_t row;
        const char* typed;
        // Captures the fixture by reference and is called after the edit, so it sees the asset's
        // value at that moment.
        std::function<bool()> holds;
    } cases[] = {
        {"a number", 1, "2.5", [&] { return tool.moveSpeed == 2.5f; }},
        {"with an exponent and blanks", 1, " 3e-1 ", [&] { return tool.moveSpeed == 0.3f; }},
        {"letters keep the last good value", 1, "fast", [&] { return tool.moveSpeed == 0.3f; }},
        {"outside the field's bound", 1, "0", [&] { return tool.moveSpeed == 0.3f; }},
        {"true in mixed case", 2, "TrUe", [&] { return tool.loud; }},
        {"false in capitals", 2, "FALSE", [&] { return !tool.loud; }},
        {"no boolean word", 2, "yes", [&] { return !tool.loud; }},
        {"a vector never changes", 3, "2, 3",
         [&] {
             return tool.limits == Vec2{-1, 1};
         }},
        {"text as it is", 5, " hello  ", [&] { return voice.greeting == " hello  "; }},
        {"a member name in any case", 6, "angry", [&] { return voice.mood == Mood::Angry; }},
        {"no member", 6, "Sad", [&] { return voice.mood == Mood::Angry; }},
    };
    for (const auto& c : cases) {
        Field(c.row).SetText(c.typed);  // an edit, as typing raises it
        EXPECT_TRUE(c.holds()) << c.name;
        // The field isn't reset on a refused edit, so its text and the asset's value may differ:
        // after "fast" the field says "fast" while moveSpeed is still 0.3.
        EXPECT_EQ(Field(c.row).text(), c.typed) << c.name << ": the typed text stays";
    }
}

TEST(DebugPreferenceToggleTest, TheFirstLaunchStoresTheDefaultAndTheNextRestoresTheStoredState) {
    // Declared outside the loop so that it outlives both scenes, as saved preferences outlive a
    // run of the game.
    MemoryPreferencesStore store;
    for (int launch = 0; launch < 2; ++launch) {
        testing::SceneFixture fixture{/*live=*/false};
        PlayerPrefs::Use(&store);  // the same store across both launches
        GameObject& o = fixture.scene().CreateObject("DebugForceWinToggle");
        auto& toggle = o.AddComponent<Toggle>();
        auto& debug = o.AddComponent<DebugPreferenceToggle>();
        // Key and default must be set before GoLive, since the stored value is checked right after
        // it with no frame in between.
        debug.prefsKey = "debug_forceWin";
        debug.defaultState = false;
        fixture.GoLive();
        if (launch == 0) {
            // Looks at the raw entry, so the key itself must be present; a default returned for a
            // missing key could not pass for a stored 0.
            EXPECT_EQ(store.values().at("debug_forceWin"), PreferencesStore::Value(0)) << "the default is stored";
            EXPECT_FALSE(toggle.isOn);
            // Leaves 1 in the store for the second pass. As the default is off, a toggle that
            // starts on there can only have got its state from the store.
            toggle.SetIsOn(true);
            EXPECT_EQ(store.GetInt("debug_forceWin"), 1);
        } else {
            EXPECT_TRUE(toggle.isOn) << "the next launch starts in the stored state";
            toggle.SetIsOn(false);
            EXPECT_EQ(store.GetInt("debug_forceWin"), 0);
        }
    }
    // The store is a local of this test, so it is taken out of use before it is destroyed.
    PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace pd
