// Pointer dispatch: what lies on top takes the tap, press and release must
// meet on the same control, taps on 3D objects and UI that blocks them,
// click listeners, toggles and input fields.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace pd {
namespace {

using testing::ClickCounter;
using testing::ClickProbe;
using testing::UiFixture;

// Drives scripted pointer and key input through a UiFixture and counts what arrives at buttons, 3D
// handlers, toggles and input fields. Queued input takes effect at the next StepFrames, so where a
// test steps decides whether a press and its release share a frame. The table tests build a new
// scene for each row, let the row's setup change it, tap the centre and compare click counts.
// ListenerLog and ValueLog turn callbacks into an ordered record, so order and number of
// notifications are checked together.
constexpr Vec2 kCentre = UiFixture::kCentre;

// A window covering the screen with a backdrop image and, with a counter, a
// button at the centre.
void AddWindow(GameObject& canvas, ClickCounter* counter, float alpha, bool interactable, bool blocks) {
    CanvasGroup& group = UiFixture::AddWindow(canvas, "Window");
    group.alpha = alpha;
    group.interactable = interactable;
    group.blocksRaycasts = blocks;
    // The group object has no image of its own. This full-screen one gives the window something to
    // be hit, so it can block a tap even without a button.
    GameObject& backdrop = group.gameObject().CreateChild("Backdrop");
    auto& rt = backdrop.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.sizeDelta = {0, 0};
    backdrop.AddComponent<Image>();
    // Added after the backdrop and therefore above it; the other way round the backdrop would take
    // the tap.
    if (counter) UiFixture::AddButton(group.gameObject(), "WindowButton", {0, 0}, {100, 100}, *counter);
}

struct OverlayCase {
    const char* name;
    // Adds what lies over (or under) the base button at the screen centre.
    std::function<void(UiFixture&, GameObject& canvas, Button& base, ClickCounter& other)> setup;
    // Clicks after one tap at the centre, on the base button and on the one wired to the extra
    // counter. 0 and 0 means that something took the tap without acting on it.
    int baseClicks, otherClicks;
};

TEST(EventSystemTest, TheTopMostBlockingElementTakesTheTap) {
    // Two kinds of row: what is no raycast hit at all (a non-blocking group, an inactive object,
    // an image that is disabled or no target) lets the tap through to the base button, while a
    // control that is hit but cannot act still swallows it.
    const OverlayCase cases[] = {
        {"a transparent window that does not block",
         [](UiFixture&, GameObject& c, Button&, ClickCounter& o) { AddWindow(c, &o, 0, false, false); }, 1, 0},
        {"a blocking window that is not interactable",
         [](UiFixture&, GameObject& c, Button&, ClickCounter& o) { AddWindow(c, &o, 1, false, true); }, 0, 0},
        {"an open window", [](UiFixture&, GameObject& c, Button&, ClickCounter& o) { AddWindow(c, &o, 1, true, true); },
         0, 1},
        {"an open window hidden at alpha 0",
         [](UiFixture&, GameObject& c, Button&, ClickCounter& o) { AddWindow(c, &o, 0, true, true); }, 0, 1},
        {"an inactive button on top",
         [](UiFixture&, GameObject& c, Button&, ClickCounter& o) {
             UiFixture::AddButton(c, "Top", {0, 0}, {300, 300}, o).gameObject().SetActive(false);
         },
         1, 0},
        {"a button on top with its image disabled",
         [](UiFixture&, GameObject& c, Button&, ClickCounter& o) {
             // The image is what a ray can hit; a Button without an enabled one is no obstacle.
             UiFixture::AddButton(c, "Top", {0, 0}, {300, 300}, o).GetComponent<Image>()->SetEnabled(false);
         },
         1, 0},
        {"a button on top whose image is no raycast target",
         [](UiFixture&, GameObject& c, Button&, ClickCounter& o) {
             UiFixture::AddButton(c, "Top", {0, 0}, {300, 300}, o).GetComponent<Image>()->raycastTarget = false;
         },
         1, 0},
        {"a non-interactable button on top",
         [](UiFixture&, GameObject& c, Button&, ClickCounter& o) {
             // The image still catches the tap, and it does not fall through to the base button.
             UiFixture::AddButton(c, "Top", {0, 0}, {300, 300}, o).interactable = false;
         },
         0, 0},
        {"a disabled Button component on top",
         [](UiFixture&, GameObject& c, Button&, ClickCounter& o) {
             // Disabling the Button leaves its image enabled, so the tap is blocked just as for a
             // non-interactable one.
             UiFixture::AddButton(c, "Top", {0, 0}, {300, 300}, o).SetEnabled(false);
         },
         0, 0},
        {"nothing on top of a non-interactable button",
         [](UiFixture&, GameObject&, Button& base, ClickCounter&) { base.interactable = false; }, 0, 0},
        {"a label inside the button",
         [](UiFixture&, GameObject&, Button& base, ClickCounter&) {
             GameObject& label = UiFixture::AddElement(base.gameObject(), "Label", {0, 0}, {80, 40});
             // With this flag the label is the topmost hit, so the click has to be passed up to
             // the Button on its parent.
             label.AddComponent<TextLabel>().raycastTarget = true;
         },
         1, 0},
        {"a later canvas with a lower sortOrder",
         [](UiFixture& f, GameObject&, Button&, ClickCounter& o) {
             // -1 sorts below the main canvas at 0, although this canvas is created later.
             UiFixture::AddButton(f.AddCanvas("Back", -1), "Top", {0, 0}, {300, 300}, o);
         },
         1, 0},
        {"a later canvas with the same sortOrder",
         [](UiFixture& f, GameObject&, Button&, ClickCounter& o) {
             // Equal sort orders fall back to creation order: the later canvas lies on top.
             UiFixture::AddButton(f.AddCanvas("Front", 0), "Top", {0, 0}, {300, 300}, o);
         },
         0, 1},
    };
    for (const OverlayCase& c : cases) {
        UiFixture f;
        GameObject& canvas = f.AddCanvas();
        ClickCounter base, other;
        // Created before setup runs, so that whatever setup adds to the same canvas lies above it.
        Button& baseButton = UiFixture::AddButton(canvas, "Base", {0, 0}, {200, 200}, base);
        c.setup(f, canvas, baseButton, other);
        f.Tap(kCentre);
        EXPECT_EQ(base.clicks, c.baseClicks) << c.name;
        EXPECT_EQ(other.clicks, c.otherClicks) << c.name;
    }
}

TEST(EventSystemTest, PressAndReleaseMustMeetOnTheSameButton) {
    UiFixture f;
    GameObject& canvas = f.AddCanvas();
    ClickCounter left, right;
    // The buttons are centred at x = 160 and x = 560 and reach 50 pixels to each side, so x = 360
    // between them hits neither.
    Button& a = UiFixture::AddButton(canvas, "Left", {-200, 0}, {100, 100}, left);
    UiFixture::AddButton(canvas, "Right", {200, 0}, {100, 100}, right);

    f.Press({160, 640});
    f.StepFrames(1);
    EXPECT_TRUE(a.isPressed());
    f.Move({360, 640});  // off the button, still held
    f.StepFrames(1);
    // The pressed look follows the pointer: it goes as soon as the pointer leaves, even though the
    // press is still held.
    EXPECT_FALSE(a.isPressed());
    f.Release();
    f.StepFrames(1);
    EXPECT_EQ(left.clicks, 0) << "released outside";

    f.Press({160, 640});
    f.StepFrames(1);
    f.Release({560, 640});
    f.StepFrames(1);
    // Neither the button that was pressed nor the one under the release may count a click.
    EXPECT_EQ(left.clicks + right.clicks, 0) << "released on another button";

    f.Press({160, 640});
    // The point differs from the press but is still inside Left (110 to 210 across), and both
    // events must be handled in the one frame that follows.
    f.Release({170, 650});  // down and up within one frame
    f.StepFrames(1);
    EXPECT_EQ(left.clicks, 1);
    EXPECT_FALSE(a.isPressed());
}

struct WorldCase {
    const char* name;
    // Runs before the press; null for a scene without UI.
    std::function<void(UiFixture&, ClickProbe&)> setup;
    // Runs between the press and release frames, to change what the release will find.
    std::function<void(UiFixture&, ClickProbe&)> whileHeld;
    Vec2 releaseAt;
    bool overBlockingUi;
    int clicks;
};

TEST(EventSystemTest, TapsReach3DHandlersUnlessBlockingUiIsInTheWay) {
    // Serves as setup in one row and as whileHeld in another. It brings its own canvas, as these
    // scenes start without one, and the null counter leaves only the backdrop.
    auto blockingWindow = [](UiFixture& f, ClickProbe&) { AddWindow(f.AddCanvas(), nullptr, 1, true, true); };
    const WorldCase cases[] = {
        {"a tap on the sphere reaches the handler on its parent", nullptr, nullptr, kCentre, false, 1},
        {"a release off the sphere", nullptr, nullptr, {20, 20}, false, 0},
        {"a blocking window", blockingWindow, nullptr, kCentre, true, 0},
        {"a window opened while the pointer is held", nullptr, blockingWindow, kCentre, true, 0},
        {"a transparent window that does not block",
         [](UiFixture& f, ClickProbe&) { AddWindow(f.AddCanvas(), nullptr, 0, false, false); }, nullptr, kCentre, false,
         1},
        {"a disabled handler", [](UiFixture&, ClickProbe& p) { p.SetEnabled(false); }, nullptr, kCentre, false, 0},
    };
    for (const WorldCase& c : cases) {
        UiFixture f;
        GameObject& cam = f.scene().CreateObject("Camera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        GameObject& blob = f.scene().CreateObject("Blob");
        auto& probe = blob.AddComponent<ClickProbe>();
        // The sphere is around the world origin, straight ahead of the camera, so the ray through
        // the screen centre meets it. The handler is one level up and must be found from the
        // collider.
        blob.CreateChild("Shape").AddComponent<SphereCollider>().radius = 1;
        if (c.setup) c.setup(f, probe);

        f.Press(kCentre);
        f.StepFrames(1);
        // The press has already landed on the sphere by now; a window that opens here must still
        // cancel the click at release.
        if (c.whileHeld) c.whileHeld(f, probe);
        f.Release(c.releaseAt);
        f.StepFrames(1);
        EXPECT_EQ(probe.clicks, c.clicks) << c.name;
        // Asked after the release frame, so the answer holds for the pointer's last position.
        EXPECT_EQ(EventSystem::IsPointerOverBlockingUI(), c.overBlockingUi && c.releaseAt == kCentre) << c.name;
    }
}

// Records the order in which click listeners run.
struct ListenerLog {
    std::string calls;
    // B goes through this pointer, so it must be set before the first click.
    Button* button = nullptr;
    void A() { calls += 'A'; }
    void B() {
        calls += 'B';
        // Changes the listener list while that list is being called. C still gets the click in
        // progress and is missing from the next one.
        button->onClick.Unsubscribe<&ListenerLog::C>(this);
    }
    void C() { calls += 'C'; }
};

TEST(ButtonTest, ListenersRunInOrderAndOneRemovedDuringAClickIsNotCalledNextTime) {
    UiFixture f;
    GameObject& canvas = f.AddCanvas();
    ClickCounter counter;
    Button& button = UiFixture::AddButton(canvas, "Button", {0, 0}, {100, 100}, counter);
    ListenerLog log;
    log.button = &button;
    button.onClick.Subscribe<&ListenerLog::A>(&log);
    button.onClick.Subscribe<&ListenerLog::B>(&log);
    button.onClick.Subscribe<&ListenerLog::C>(&log);

    f.Tap(kCentre);
    EXPECT_EQ(log.calls, "ABC");
    button.Invoke();  // as a tap does
    // ABC from the tap plus AB from Invoke. In the second round B unsubscribes a C that is already
    // gone, which must not disturb the others.
    EXPECT_EQ(log.calls, "ABCAB");
    // The counter was subscribed first, by AddButton, and hears both clicks whatever happens to C.
    EXPECT_EQ(counter.clicks, 2);
}

// One list for all events keeps their relative order; the end: prefix tells an end of editing from
// a change to the same text.
struct ValueLog {
    std::vector<std::string> values;
    void OnBool(bool v) { values.push_back(v ? "on" : "off"); }
    void OnText(const std::string& t) { values.push_back(t); }
    void OnEnd(const std::string& t) { values.push_back("end:" + t); }
};

TEST(ToggleTest, ATapFlipsItNotifiesAndMovesTheCheckmark) {
    UiFixture f;
    GameObject& canvas = f.AddCanvas();
    GameObject& o = UiFixture::AddImage(canvas, "Toggle", {0, 0}, {100, 100});
    Image& check = *UiFixture::AddImage(o, "Checkmark", {0, 0}, {50, 50}).GetComponent<Image>();
    // Keeps the checkmark out of hit testing, so the tap lands on the toggle's own image.
    check.raycastTarget = false;
    auto& toggle = o.AddComponent<Toggle>();
    toggle.checkmark = &check;
    ValueLog log;
    toggle.onValueChanged.Subscribe<&ValueLog::OnBool>(&log);

    f.Tap(kCentre);
    EXPECT_TRUE(toggle.isOn);
    EXPECT_TRUE(check.enabled());
    f.Tap(kCentre);
    EXPECT_FALSE(check.enabled());
    // Silent for listeners, but the checkmark must still follow the value.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check.enabled());
    toggle.SetIsOn(true);  // unchanged: no notification
    // Just the two taps are recorded; neither setter call adds an entry.
    EXPECT_EQ(log.values, (std::vector<std::string>{"on", "off"}));
}

TEST(InputFieldTest, EditsNotifyOncePerEditAndSetWithoutNotifyDoesNot) {
    UiFixture f;
    testing::ScriptedInput input;  // this test also types
    // The engine now reads from this source, so pointer events too have to go in through the
    // lambdas below.
    f.engine().SetInputSource(&input);
    // Fills the next input record and runs one frame, so each call stands for exactly one frame of
    // input.
    auto frame = [&](std::function<void(RawInput&)> fill) {
        fill(input.next());
        f.StepFrames(1);
    };
    // Down and up go into separate frames.
    auto tap = [&](Vec2 p) {
        frame([&](RawInput& r) { r.pointerEvents.push_back({RawInput::PointerEventType::Down, p}); });
        frame([&](RawInput& r) { r.pointerEvents.push_back({RawInput::PointerEventType::Up, p}); });
    };

    GameObject& canvas = f.AddCanvas();
    GameObject& o = UiFixture::AddImage(canvas, "NameInputField", {0, 0}, {300, 80});
    auto& field = o.AddComponent<InputField>();
    auto& label = o.CreateChild("Text").AddComponent<TextLabel>();
    field.textComponent = &label;
    // Counts characters, not bytes: é takes one of the four places although it is two bytes long.
    field.characterLimit = 4;
    ValueLog log;
    field.onValueChanged.Subscribe<&ValueLog::OnText>(&log);
    field.onEndEdit.Subscribe<&ValueLog::OnEnd>(&log);

    // Leaves no entry in the log, yet the label has to show the new text.
    field.SetTextWithoutNotify("Jo");
    EXPECT_EQ(label.text, "Jo");
    frame([](RawInput& r) { r.typedText = {'x'}; });
    EXPECT_EQ(field.text(), "Jo") << "typing without focus";

    tap(kCentre);
    ASSERT_TRUE(field.focused());
    // Jo has two characters: é makes three, the tab is dropped, y makes four and z is refused.
    // Each accepted character notifies on its own, giving two entries for this one frame.
    frame([](RawInput& r) { r.typedText = {0xE9, '\t', 'y', 'z'}; });  // é, a control character, then over the limit
    EXPECT_EQ(field.text(), "Jo\xC3\xA9y");
    frame([](RawInput& r) { r.keysDown = {KeyCode::Backspace}; });
    frame([](RawInput& r) { r.keysDown = {KeyCode::Backspace}; });  // é is two bytes, one character
    EXPECT_EQ(field.text(), "Jo");
    EXPECT_EQ(label.text, "Jo");

    // Losing focus ends the edit, which logs the first end:Jo.
    tap({20, 20});  // elsewhere
    EXPECT_FALSE(field.focused());
    tap(kCentre);
    // Return ends the edit as well; the second end:Jo comes although the text did not change in
    // between.
    frame([](RawInput& r) { r.keysDown = {KeyCode::Return}; });
    EXPECT_FALSE(field.focused());

    field.SetText("Jo");  // unchanged
    // Text set from code is cut to the limit too: nine characters become Anna, with one
    // notification.
    field.SetText("Anna-Lena");
    EXPECT_EQ(log.values,
              (std::vector<std::string>{"Jo\xC3\xA9", "Jo\xC3\xA9y", "Jo\xC3\xA9", "Jo", "end:Jo", "end:Jo", "Anna"}));
}

}  // namespace
}  // namespace pd
