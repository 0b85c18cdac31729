// ClickTargets::Find: where the script command `click NAME` taps, for UI
// elements and 3D objects, and why it finds nothing.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/input/ClickTargets.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "tests/engine/ui/UiFixture.h"

namespace pd {
namespace {

using testing::UiFixture;

// Checks ClickTargets::Find from both sides: the screen point it returns for a hit, and the exact
// reason it writes through its second argument for a miss. AddWorld puts a camera and a blob with
// a child collider into a UiFixture scene, so that one scene offers both UI and 3D names. UI
// offsets count from the screen centre (360, 640) with y upward. Lookups are there only while the
// fixture's event system is registered, which the last test pins down.
struct World {
    Camera* camera;
    GameObject* blob;
};

// The collider sits on a child, so a search for the blob's name has to look below the named
// object. The returned pointers belong to the scene and are good only while the fixture lives.
World AddWorld(UiFixture& f) {
    GameObject& cam = f.scene().CreateObject("Camera");
    cam.transform().SetPosition({0, 0, -10});
    Camera& camera = cam.AddComponent<Camera>();
    GameObject& blob = f.scene().CreateObject("PaintBlob0");
    blob.transform().SetPosition({2, 1, 0});
    blob.CreateChild("Shape").AddComponent<SphereCollider>();
    return {&camera, &blob};
}

TEST(ClickTargetsTest, FindsTheCentreOfAUiElementAndTheProjectionOfA3DObject) {
    UiFixture f;
    GameObject& canvas = f.AddCanvas();
    CanvasGroup& window = UiFixture::AddWindow(canvas, "MainMenuWindow");
    UiFixture::AddImage(window.gameObject(), "StartGameButton", {100, -200}, {200, 80});
    const World w = AddWorld(f);

    std::string why;
    // The centre (360, 640) plus the button's offset (100, -200).
    EXPECT_EQ(ClickTargets::Find("StartGameButton", &why), (Vec2{460, 440}));

    // Hidden by alpha but still taking input counts; the 3D object projects
    // its collider object's position.
    window.alpha = 0;
    EXPECT_EQ(ClickTargets::Find("StartGameButton", &why), (Vec2{460, 440}));
    const Vec3 s = w.camera->WorldToScreenPoint(w.blob->transform().position());
    const std::optional<Vec2> at = ClickTargets::Find("PaintBlob0", &why);
    ASSERT_TRUE(at.has_value()) << why;
    EXPECT_NEAR(at->x, s.x, 1e-3f);
    EXPECT_NEAR(at->y, s.y, 1e-3f);
    // The blob lies at x = 2, right of the camera's axis, so its point must fall right of the
    // middle; this rules out a projection that puts everything at the centre.
    EXPECT_GT(at->x, 360.0f);

    // A second object of the same name is found when the first one is hidden.
    GameObject& other = UiFixture::AddImage(canvas, "StartGameButton", {-100, 0}, {50, 50});
    // Deactivating the window hides the first button through its parent; the search must then go
    // on to the second, at 360 - 100 = 260.
    window.gameObject().SetActive(false);
    EXPECT_EQ(ClickTargets::Find("StartGameButton", &why), (Vec2{260, 640}));
    (void)other;
}

struct MissCase {
    const char* name;
    const char* target;
    // Breaks one thing in a scene where both targets could otherwise be tapped; null leaves the
    // scene as built.
    std::function<void(UiFixture&, GameObject& button, const World&)> setup;
    const char* reason;
};

TEST(ClickTargetsTest, SaysWhyNothingTappableHasTheName) {
    const MissCase cases[] = {
        {"no such object", "Nowhere", nullptr, "nothing is named Nowhere"},
        {"inactive element", "Button", [](UiFixture&, GameObject& b, const World&) { b.SetActive(false); },
         "Canvas/Window/Button: inactive"},
        {"closed window", "Button",
         [](UiFixture&, GameObject& b, const World&) {
             // The group is on the button's parent. Alpha 0 alone would not do, since an invisible
             // element that still takes input is found; both input flags have to go as well.
             auto* g = b.parentObject()->GetComponent<CanvasGroup>();
             g->alpha = 0;
             g->blocksRaycasts = g->interactable = false;
         },
         "Canvas/Window/Button: transparent (alpha 0) and taking no input"},
        {"element off screen", "Button",
         [](UiFixture&, GameObject& b, const World&) {
             // 360 + 1000 = 1360, beyond the 720 pixel width.
             b.transform().SetLocalPosition({1000, 0, 0});
         },
         "Canvas/Window/Button: off screen at (1360, 640)"},
        {"object behind the camera", "PaintBlob0",
         [](UiFixture&, GameObject&, const World& w) {
             // The camera stands at z = -10 and looks towards +z, so z = -20 is at its back.
             w.blob->transform().SetPosition({0, 0, -20});
         },
         "PaintBlob0: behind the camera"},
        {"disabled collider", "PaintBlob0",
         [](UiFixture&, GameObject&, const World& w) {
             w.blob->children()[0]->GetComponent<SphereCollider>()->SetEnabled(false);
         },
         "PaintBlob0: no enabled collider"},
        {"no camera", "PaintBlob0", [](UiFixture&, GameObject&, const World& w) { w.camera->SetEnabled(false); },
         "PaintBlob0: no active camera"},
    };
    for (const MissCase& c : cases) {
        // A new scene for each row, because the setups change it for good.
        UiFixture f;
        GameObject& canvas = f.AddCanvas();
        CanvasGroup& window = UiFixture::AddWindow(canvas, "Window");
        GameObject& button = UiFixture::AddImage(window.gameObject(), "Button", {0, 0}, {100, 100});
        const World w = AddWorld(f);
        // Calling an empty std::function throws, and the first row has none.
        if (c.setup) c.setup(f, button, w);
        std::string why;
        EXPECT_EQ(ClickTargets::Find(c.target, &why), std::nullopt) << c.name;
        EXPECT_EQ(why, c.reason) << c.name;
    }
}

TEST(ClickTargetsTest, NeedsAnEventSystemForItsLookups) {
    {
        // The fixture's constructor adds the event system and its destructor removes it, so the
        // inner scope decides when the lookups exist.
        UiFixture f;
        EXPECT_NE(ClickTargets::resolver(ClickTargets::Kind::Ui), nullptr);
    }
    std::string why;
    EXPECT_EQ(ClickTargets::Find("Anything", &why), std::nullopt);
    EXPECT_EQ(why, "no UI or 3D lookup is installed (no event system is running)");
}

}  // namespace
}  // namespace pd
