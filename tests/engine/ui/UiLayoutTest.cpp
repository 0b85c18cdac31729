// Layout: rect maths for anchors, pivot, size delta and scale, the canvas
// scale on other screens, inherited UI group values, and the draw order.

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTree.h"
#include "tests/engine/ui/UiFixture.h"

namespace pd {
namespace {

using testing::UiFixture;

// Computes layouts from known numbers and compares them with what the UI classes report: world
// rects, canvas scale, inherited group values, draw order and tint. Tables cover the rect, screen
// and group rules, with a new UiFixture for each row, so that no row sees another's objects. Rects
// are in screen pixels with the origin at the bottom left, compared within a thousandth to absorb
// float rounding. The group test also holds two separate computations, the upward lookup and the
// tree walk, to the same result.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

struct RectCase {
    const char* name;
    // sizeDelta is added to the span between the anchors. With anchors that coincide it is the
    // size itself; stretched over the full 720 × 1280, (-40, -100) leaves 680 × 1180, which a
    // central pivot places at (20, 50).
    Vec2 anchorMin, anchorMax, pivot, sizeDelta;
    Vec3 localPosition, localScale;
    bool inScaledPanel;  // under a 400 × 400 panel at (+100, 0), scale 0.5, behind an object without a rect
    // Lower-left corner, then a size that stays positive under mirroring: a 100 wide rect flipped
    // about its pivot at x = 360 runs from 260 to 360.
    Rect expected;
};

TEST(RectTransformTest, WorldRectFollowsAnchorsPivotSizeAndScale) {
    const RectCase cases[] = {
        {"pinned at the centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {200, 100},
         {0, 0, 0},
         {1, 1, 1},
         false,
         {260, 590, 200, 100}},
        {"bottom-left pivot, moved by the transform",
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 50},
         {10, 20, 5},
         {1, 1, 1},
         false,
         {10, 20, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0, 0}, {1, 1, 1}, false, {620, 1230, 100, 50}},
        {"stretched with an inset",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {-40, -100},
         {0, 0, 0},
         {1, 1, 1},
         false,
         {20, 50, 680, 1180}},
        {"stretched across, moved down",
         {0, .5f},
         {1, .5f},
         {.5f, .5f},
         {0, 80},
         {0, -100, 0},
         {1, 1, 1},
         false,
         {0, 500, 720, 80}},
        {"scaled about a corner pivot",
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 100},
         {0, 0, 0},
         {2, 2, 1},
         false,
         {360, 640, 200, 200}},
        {"mirrored by a negative scale",
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 100},
         {0, 0, 0},
         {-1, 1, 1},
         false,
         {260, 640, 100, 100}},
        // The panel spans 200 × 200 pixels around (460, 640); the child sits in
        // its top-right corner at half size.
        {"in a scaled parent", {1, 1}, {1, 1}, {1, 1}, {100, 100}, {0, 0, 0}, {1, 1, 1}, true, {510, 690, 50, 50}},
        {"stretched in a scaled parent",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {0, 0, 0},
         {1, 1, 1},
         true,
         {360, 540, 200, 200}},
    };
    for (const RectCase& c : cases) {
        UiFixture f;
        GameObject* parent = &f.AddCanvas();
        if (c.inScaledPanel) {
            GameObject& panel = UiFixture::AddElement(*parent, "Panel", {100, 0}, {400, 400});
            // Halves everything below: the panel's 400 units become 200 pixels, from (360, 540) to
            // (560, 740), and a 100 unit child in the top-right corner becomes 50 pixels at (510,
            // 690).
            panel.transform().SetLocalScale({0.5f, 0.5f, 1});
            parent = &panel.CreateChild("Group");  // no rect: passes the panel's through
        }
        GameObject& o = parent->CreateChild("Element");
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.pivot = c.pivot;
        rt.sizeDelta = c.sizeDelta;
        // The local position moves the pivot away from its anchor point. In the row moved down,
        // 640 - 100 = 540 is the pivot's height, and half of the 80 below it gives y = 500. The z
        // of 5 in another row has no effect on the rect.
        o.transform().SetLocalPosition(c.localPosition);
        o.transform().SetLocalScale(c.localScale);
        ExpectRect(rt.GetWorldRect(), c.expected, c.name);
    }
}

TEST(RectTransformTest, SetSizeAccountsForStretchedAnchorsAndTheTransformIsThePosition) {
    UiFixture f;
    GameObject& canvas = f.AddCanvas();
    GameObject& o = canvas.CreateChild("Bar");
    auto& rt = o.AddComponent<RectTransform>();
    // Stretched across but not upward, so the two axes take different paths through SetSize.
    rt.SetAnchors({0, 0}, {1, 0});
    rt.pivot = {0, 0};
    rt.SetSize({300, 40});
    // The anchors already span 720, so the delta must be -420 for a width of 300. The height has
    // no span to take off and stays 40.
    EXPECT_FLOAT_EQ(rt.sizeDelta.x, 300 - 720);
    EXPECT_FLOAT_EQ(rt.sizeDelta.y, 40);
    EXPECT_FLOAT_EQ(rt.width(), 300);
    EXPECT_FLOAT_EQ(rt.height(), 40);

    o.transform().SetLocalPosition({15, 25, 0});
    ExpectRect(rt.GetWorldRect(), {15, 25, 300, 40}, "moved through its Transform");
    // Writes to the Transform itself, replacing the (15, 25) set above. There is one position, not
    // two to keep in step.
    rt.SetAnchoredPosition({0, 0});
    EXPECT_EQ(o.transform().localPosition(), (Vec3{0, 0, 0}));
}

struct ScreenCase {
    const char* name;
    int width, height;
    // The smaller of width / 720 and height / 1280, so the whole reference layout fits. 1080 ×
    // 2400 allows 1.5 and 1.875 and gets 1.5; 1440 × 1280 allows 2 and 1 and gets 1.
    float scale;
};

TEST(CanvasTest, ScalesToFitTheReferenceLayoutCentredOnAnyScreen) {
    const ScreenCase cases[] = {
        {"reference screen", 720, 1280, 1.0f},
        {"same aspect, larger", 1080, 1920, 1.5f},
        {"taller phone", 1080, 2400, 1.5f},
        {"wider than tall", 1440, 1280, 1.0f},
        {"small", 360, 640, 0.5f},
    };
    for (const ScreenCase& c : cases) {
        UiFixture f;
        // Set before the canvas is created, so the scale read below is for this row's screen.
        Screen::SetSize(c.width, c.height);
        GameObject& canvasObject = f.AddCanvas();
        const Canvas& canvas = *canvasObject.GetComponent<Canvas>();
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale) << c.name;

        // The reference layout, pinned at the centre, is on screen and centred.
        auto& layout =
            *UiFixture::AddElement(canvasObject, "Layout", {0, 0}, {720, 1280}).GetComponent<RectTransform>();
        const float w = 720 * c.scale, h = 1280 * c.scale;
        // What the scale leaves over is split evenly. On 1080 × 2400 the layout is 1080 × 1920 and
        // starts at y = (2400 - 1920) / 2 = 240.
        ExpectRect(layout.GetWorldRect(), {(c.width - w) / 2, (c.height - h) / 2, w, h}, c.name);

        // A stretched background fills the screen.
        auto& background = *UiFixture::AddWindow(canvasObject, "Background").GetComponent<RectTransform>();
        // Anchors follow the real screen rather than the reference size, so there are no bars: at
        // 1440 × 1280 the background is 1440 wide while the layout keeps to 720.
        ExpectRect(background.GetWorldRect(), {0, 0, float(c.width), float(c.height)}, c.name);
    }
}

struct GroupCase {
    const char* name;
    // Values for two nested groups, the inner one being a child of the outer.
    CanvasGroup::State outer, inner;
    bool innerIgnoresParents, innerDisabled;
    CanvasGroup::State expected;  // at a child of the inner object
};

TEST(CanvasGroupTest, EffectiveValuesAreInheritedDownTheTree) {
    // Each row isolates one rule. Starting afresh gives 0.5 where multiplying would give 0.2 × 0.5
    // = 0.1, and the disabled inner group has alpha 0, which would show at once if it still
    // counted.
    const GroupCase cases[] = {
        {"alpha multiplies", {0.5f, true, true}, {0.5f, true, true}, false, false, {0.25f, true, true}},
        {"interactable is AND-ed", {1, false, true}, {1, true, true}, false, false, {1, false, true}},
        {"blocking is AND-ed", {1, true, true}, {1, true, false}, false, false, {1, true, false}},
        {"ignoreParentGroups starts afresh", {0.2f, false, false}, {0.5f, true, true}, true, false, {0.5f, true, true}},
        {"a disabled group counts as absent", {0.5f, true, false}, {0, false, true}, false, true, {0.5f, true, false}},
    };
    for (const GroupCase& c : cases) {
        UiFixture f;
        GameObject& canvas = f.AddCanvas();
        CanvasGroup& outer = UiFixture::AddWindow(canvas, "Outer");
        outer.alpha = c.outer.alpha;
        outer.interactable = c.outer.interactable;
        outer.blocksRaycasts = c.outer.blocksRaycasts;
        CanvasGroup& inner = UiFixture::AddWindow(outer.gameObject(), "Inner");
        inner.alpha = c.inner.alpha;
        inner.interactable = c.inner.interactable;
        inner.blocksRaycasts = c.inner.blocksRaycasts;
        inner.ignoreParentGroups = c.innerIgnoresParents;
        inner.SetEnabled(!c.innerDisabled);
        // The leaf has no group of its own, so its values can come only from the groups above it.
        GameObject& leaf = UiFixture::AddImage(inner.gameObject(), "Leaf", {0, 0}, {10, 10});

        const CanvasGroup::State s = CanvasGroup::EffectiveOf(leaf);
        EXPECT_FLOAT_EQ(s.alpha, c.expected.alpha) << c.name;
        EXPECT_EQ(s.interactable, c.expected.interactable) << c.name;
        EXPECT_EQ(s.blocksRaycasts, c.expected.blocksRaycasts) << c.name;

        // The draw list's top-down walk agrees with the bottom-up lookup.
        std::vector<UiTree::Element> elements;
        UiTree::Collect(f.scene(), elements);
        // The leaf is the last object of the only canvas and so the last one drawn. An ASSERT,
        // because the comparisons below mean nothing for another element.
        ASSERT_EQ(elements.back().object, &leaf) << c.name;
        EXPECT_FLOAT_EQ(elements.back().alpha, c.expected.alpha) << c.name;
        EXPECT_EQ(elements.back().interactable, c.expected.interactable) << c.name;
        EXPECT_EQ(elements.back().blocksRaycasts, c.expected.blocksRaycasts) << c.name;
    }
}

TEST(UiTreeTest, DrawOrderIsCanvasSortOrderThenHierarchyAndSkipsInactiveBranches) {
    UiFixture f;
    // Created first but with the higher order, so creation order alone would give the wrong
    // result.
    GameObject& top = f.AddCanvas("Top", 5);
    GameObject& bottom = f.AddCanvas("Bottom", 0);
    UiFixture::AddImage(top, "TopImage", {0, 0}, {10, 10});
    GameObject& first = UiFixture::AddImage(bottom, "First", {0, 0}, {10, 10});
    UiFixture::AddImage(first, "FirstChild", {0, 0}, {10, 10});
    // Stands between First and Second, to show that skipping it does not end the walk over its
    // siblings.
    UiFixture::AddImage(bottom, "Hidden", {0, 0}, {10, 10}).SetActive(false);
    UiFixture::AddImage(bottom, "Second", {0, 0}, {10, 10});
    GameObject& off = f.AddCanvas("Off", 9);
    UiFixture::AddImage(off, "OffImage", {0, 0}, {10, 10});
    // The highest sort order would put this canvas last in the list; with its Canvas disabled, the
    // object and the image below it both drop out.
    off.GetComponent<Canvas>()->SetEnabled(false);

    std::vector<UiTree::Element> elements;
    UiTree::Collect(f.scene(), elements);
    std::string order;
    for (const auto& e : elements) order += e.object->name() + " ";
    // Canvas objects are listed too. A parent comes before its children, and a whole branch before
    // the next sibling, so FirstChild precedes Second.
    EXPECT_EQ(order, "Bottom First FirstChild Second Top TopImage ");
}

TEST(UiTreeTest, ElementsCarryTheStateTintOfTheirControl) {
    UiFixture f;
    GameObject& canvas = f.AddCanvas();
    // Needed only because AddButton requires a counter; nothing is clicked here.
    testing::ClickCounter counter;
    Button& button = UiFixture::AddButton(canvas, "Button", {0, 0}, {100, 100}, counter);
    std::vector<UiTree::Element> elements;

    UiTree::Collect(f.scene(), elements);
    // The button is the last object in the only canvas, hence the last element.
    EXPECT_EQ(elements.back().tint, button.normalColor);
    button.interactable = false;
    // The tint is stored in the element when it is collected, so a changed control shows only
    // after another Collect.
    UiTree::Collect(f.scene(), elements);
    EXPECT_EQ(elements.back().tint, button.disabledColor);
}

}  // namespace
}  // namespace pd
