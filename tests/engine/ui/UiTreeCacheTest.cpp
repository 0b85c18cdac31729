// The UI element list is gathered once and kept: hit tests and draw lists
// made after any change to the tree, its objects, components or fields
// must still be those of the tree as it is now.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTree.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/AllocationCounter.h"

namespace pd {
namespace {

using testing::ClickCounter;
using testing::UiFixture;

// Where the probes tap: the centre, and 250 px to its right and left.
constexpr Vec2 kProbes[] = {{360, 640}, {610, 640}, {110, 640}};

/// Main canvas: a full-screen "Back" image, a 400 × 400 "Panel" (a group,
/// no image) holding a 200 × 200 "Button", a "Side" image on the right and
/// a "Holder" rect without an image on the left. Overlay canvas (sortOrder
/// 1): a "Cover" image on the left, inactive.
struct ProbeScene {
    UiFixture f;
    ClickCounter counter;
    GameObject& main = f.AddCanvas("Main", 0);
    GameObject& back = Stretch(UiFixture::AddImage(main, "Back", {0, 0}, {0, 0}));
    GameObject& panel = UiFixture::AddElement(main, "Panel", {0, 0}, {400, 400});
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    Button& button = UiFixture::AddButton(panel, "Button", {0, 0}, {200, 200}, counter);
    GameObject& side = UiFixture::AddImage(main, "Side", {250, 0}, {100, 100});
    GameObject& holder = UiFixture::AddElement(main, "Holder", {-250, 0}, {100, 100});
    GameObject& overlay = f.AddCanvas("Overlay", 1);
    GameObject& cover = Inactive(UiFixture::AddImage(overlay, "Cover", {-250, 0}, {100, 100}));

    static GameObject& Stretch(GameObject& o) {
        o.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
        return o;
    }
    static GameObject& Inactive(GameObject& o) {
        o.SetActive(false);
        return o;
    }
    /// The object hit at each probe ("-" for none).
    std::vector<std::string> Hits() {
        std::vector<std::string> names;
        for (Vec2 p : kProbes) {
            const GameObject* hit = EventSystem::RaycastUi(f.scene(), p).object;
            names.push_back(hit ? hit->name() : "-");
        }
        return names;
    }
};

struct CacheCase {
    const char* name;
    std::function<void(ProbeScene&)> change;
    std::vector<std::string> centreRightLeft;
};

TEST(UiTreeCacheTest, HitTestsFollowEveryChangeMadeAfterTheListWasGathered) {
    using S = ProbeScene;
    const CacheCase cases[] = {
        {"nothing changes", [](S&) {}, {"Button", "Side", "Back"}},
        {"the button deactivated", [](S& s) { s.button.gameObject().SetActive(false); }, {"Back", "Side", "Back"}},
        {"the cover activated", [](S& s) { s.cover.SetActive(true); }, {"Button", "Side", "Cover"}},
        {"the button destroyed",
         [](S& s) {
             Destroy(&s.button.gameObject());
             s.f.StepFrames(1);
         },
         {"Back", "Side", "Back"}},
        {"the side image moved under the inactive cover",
         [](S& s) { s.side.transform().SetParent(&s.cover.transform()); },
         {"Button", "Back", "Back"}},
        {"the side image moved under the holder, to its right",
         [](S& s) { s.side.transform().SetParent(&s.holder.transform()); },
         {"Side", "Back", "Back"}},
        {"the button's image disabled",
         [](S& s) { s.button.GetComponent<Image>()->SetEnabled(false); },
         {"Back", "Side", "Back"}},
        {"the overlay canvas disabled",
         [](S& s) {
             s.cover.SetActive(true);
             s.Hits();
             s.overlay.GetComponent<Canvas>()->SetEnabled(false);
         },
         {"Button", "Side", "Back"}},
        {"the overlay sorted below the main canvas",
         [](S& s) {
             s.cover.SetActive(true);
             s.Hits();
             s.overlay.GetComponent<Canvas>()->sortOrder = -1;
         },
         {"Button", "Side", "Back"}},
        {"the side image moved left",
         [](S& s) {
             s.side.GetComponent<RectTransform>()->SetAnchoredPosition({-250, 0});
         },
         {"Button", "Back", "Side"}},
        {"the side image widened over the centre",
         [](S& s) {
             s.side.GetComponent<RectTransform>()->sizeDelta = {600, 100};
         },
         {"Side", "Side", "Back"}},
        {"the panel scaled up",
         [](S& s) {
             s.panel.transform().SetLocalScale({3, 3, 1});
         },
         {"Button", "Side", "Button"}},
        {"the panel's group stops blocking", [](S& s) { s.group.blocksRaycasts = false; }, {"Back", "Side", "Back"}},
        {"a new image on top",
         [](S& s) {
             UiFixture::AddImage(s.main, "New", {0, 0}, {700, 100});
         },
         {"New", "New", "New"}},
        {"an image added to the holder", [](S& s) { s.holder.AddComponent<Image>(); }, {"Button", "Side", "Holder"}},
        {"the screen doubled", [](S&) { Screen::SetSize(1440, 2560); }, {"Back", "Back", "Back"}},
    };
    for (const CacheCase& c : cases) {
        ProbeScene s;
        ASSERT_EQ(s.Hits(), (std::vector<std::string>{"Button", "Side", "Back"})) << c.name << ": before";
        c.change(s);
        EXPECT_EQ(s.Hits(), c.centreRightLeft) << c.name;
        Screen::SetSize(720, 1280);
    }
}

TEST(UiTreeCacheTest, HitTestsAndDrawListsOfAnUnchangedTreeDoNotAllocate) {
    ProbeScene s;
    s.cover.SetActive(true);
    s.f.AddCanvas("Third", 1);  // two canvases of one sortOrder to order
    std::vector<UiTree::Element> elements;
    UiTree::Collect(s.f.scene(), elements);
    s.Hits();

    testing::AllocationCounter count;
    for (int i = 0; i < 10; ++i) {
        for (Vec2 p : kProbes) EventSystem::RaycastUi(s.f.scene(), p);
        UiTree::Collect(s.f.scene(), elements);
    }
    EXPECT_EQ(count.allocations(), 0);
}

TEST(UiTreeCacheTest, DrawListsFollowTheControlsAfterTheListWasGathered) {
    ProbeScene s;
    std::vector<UiTree::Element> elements;
    const auto tintOf = [&](const GameObject& o) {
        for (const auto& e : elements)
            if (e.object == &o) return e.tint;
        return Color{};
    };
    UiTree::Collect(s.f.scene(), elements);
    EXPECT_EQ(tintOf(s.button.gameObject()), s.button.normalColor);

    // The button now tints the side image, and reads as disabled.
    s.button.targetGraphic = s.side.GetComponent<Image>();
    s.button.interactable = false;
    UiTree::Collect(s.f.scene(), elements);
    EXPECT_EQ(tintOf(s.button.gameObject()), Color::White());
    EXPECT_EQ(tintOf(s.side), s.button.disabledColor);

    // The side image gone from the list: the tint lands nowhere.
    s.side.SetActive(false);
    UiTree::Collect(s.f.scene(), elements);
    EXPECT_EQ(tintOf(s.side), Color{}) << "not an element";
    EXPECT_EQ(tintOf(s.button.gameObject()), Color::White());

    // Hit testing reads no control state.
    UiTree::CollectLayout(s.f.scene(), elements);
    for (const auto& e : elements) {
        EXPECT_EQ(e.tint, Color::White()) << e.object->name();
        EXPECT_FALSE(e.pressed) << e.object->name();
    }
}

}  // namespace
}  // namespace pd
