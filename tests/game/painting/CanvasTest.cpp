// The player canvas per stage, the finish button's painting-time gate, and
// the snapshot file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/contest/DisplayController.h"
#include "game/painting/PaintingCanvasSpawnerView.h"
#include "game/painting/PaintingController.h"
#include "game/painting/PaintingFinishButtonView.h"
#include "game/painting/PaintingSaveAsTextureButton.h"
#include "game/stages/StagesController.h"
#include "packages/di/SceneInjection.h"
#include "packages/meshpaint/PaintDecal.h"
#include "packages/meshpaint/PaintableTexture.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Drives the player's canvas, the finish button and the snapshot button through the static
// channels the game uses. A stage spawn request makes the spawner build a canvas from a template
// held by the fixture; stage starts and painting changes drive the finish button; the snapshot
// button writes the current canvas texture to a file. SetUp has a fixed order: complete the
// template, create the views, inject the config, then go live. The painting controller itself is
// not in the scene, so the tests raise its channel by hand.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvasTemplate.AddComponent<PaintableCanvasView>();
        auto& r = canvasTemplate.AddComponent<Renderer>();
        r.mesh = std::make_shared<Mesh>(MeshBuilder::Quad({1, 1}));
        r.SetMaterial(0, std::make_shared<Material>("Canvas"));
        canvasTemplate.AddComponent<MeshCollider>();
        canvasTemplate.AddComponent<PaintableTexture>();
        // The config refers to the template object by address, so the template is a member and not
        // a local of SetUp.
        config.paintCanvasTemplate = {&canvasTemplate, "PlayerCanvas"};

        spawner = &fixture.scene().CreateObject("CanvasSpawner").AddComponent<PaintingCanvasSpawnerView>();
        GameObject& finish = fixture.scene().CreateObject("PaintingFinishButton");
        finishButton = &finish.AddComponent<Button>();
        finishImage = &finish.AddComponent<Image>();
        finishView = &finish.AddComponent<PaintingFinishButtonView>();
        GameObject& snap = fixture.scene().CreateObject("PaintingSaveAsTextureButton");
        snapButton = &snap.AddComponent<Button>();
        snapshot = &snap.AddComponent<PaintingSaveAsTextureButton>();
        // The container lives just until SetUp returns, whereas the config bound in it is a member
        // and stays for the whole test.
        DiContainer c;
        c.Bind(&config);
        // Injection comes before GoLive, so the views have their config by their first tick.
        BindScene(fixture.scene(), {}, c);
        fixture.GoLive();
        watch.Watch(PaintingCanvasSpawnerView::CanvasSpawned);
        watch.Watch(PaintingFinishButtonView::FinishPaintingRequested);
    }

    testing::SceneFixture fixture{false};
    testing::ChannelWatcher watch;
    PaintingConfig config;
    GameObject canvasTemplate{"PlayerCanvas"};
    PaintingCanvasSpawnerView* spawner = nullptr;
    Button* finishButton = nullptr;
    Image* finishImage = nullptr;
    PaintingFinishButtonView* finishView = nullptr;
    Button* snapButton = nullptr;
    PaintingSaveAsTextureButton* snapshot = nullptr;
};

TEST_F(CanvasTest, EveryStageGetsAFreshBlankCanvasAndTheOldOneGoes) {
    // The spawner answers inside the raise: the canvas is there on the next line without a frame
    // being stepped.
    StagesController::RequestStageSpawn.Raise(0, nullptr);
    PaintableCanvasView* first = spawner->spawnedCanvas();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().parent(), &spawner->transform());
    EXPECT_EQ(watch.events, std::vector<std::string>{"PaintingCanvasSpawnerView.CanvasSpawned [\"PlayerCanvas\"]"});
    auto* paint = first->GetComponent<PaintableTexture>();
    PaintDecal black;
    // A black dab in the middle of the first canvas. If the texture were reused, it would show up
    // in the pixel check below.
    paint->Paint(black, {0.5f, 0.5f});
    // Holding the old texture keeps its memory in use, so the new texture cannot get the same
    // address and the comparison below means something.
    std::shared_ptr<RenderTexture> oldTexture = paint->texture();
    // The handle turns false once its object is destroyed, which a raw pointer could not tell.
    Handle<GameObject> old(&first->gameObject());

    StagesController::RequestStageSpawn.Raise(1, nullptr);
    // The old canvas is checked after one frame, which leaves room for a destruction that waits
    // for the end of the frame.
    fixture.StepFrames(1);
    EXPECT_FALSE(old);
    ASSERT_EQ(spawner->transform().childCount(), 1) << "exactly one canvas at a time";
    auto* fresh = spawner->spawnedCanvas()->GetComponent<PaintableTexture>();
    ASSERT_NE(fresh->texture(), nullptr);
    EXPECT_NE(fresh->texture(), oldTexture);
    // The canvas is 512 pixels wide and high, so 0.5 * 512 = 256 is the middle of the dab painted
    // on the old canvas. White here means a blank start.
    const auto c = fresh->texture()->GetPixel(256, 256);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 255);
}

TEST_F(CanvasTest, TheFinishButtonShowsOnTheTickTheSixthSecondOfPaintingIsReached) {
    StagesController::StageStarted.Raise(0);
    EXPECT_EQ(finishImage->color.a, 0.0f);
    EXPECT_FALSE(finishButton->interactable);
    // Holding without painting counts nothing.
    fixture.StepSeconds(3);
    EXPECT_EQ(finishView->showButtonDelayTimer(), 0.0f);
    PaintingController::IsPaintingChanged.Raise(true);
    // At 60 frames a second, 240 frames add 4 s of painting. The 2 s pause that follows must
    // neither add to them nor reset them.
    fixture.StepFrames(240);  // 4 s
    PaintingController::IsPaintingChanged.Raise(false);
    fixture.StepSeconds(2);
    PaintingController::IsPaintingChanged.Raise(true);
    int ticks = 0;
    // The limit of 1000 ends the loop if the button does not appear; the range check below then
    // fails.
    while (!finishButton->interactable && ticks < 1000) {
        fixture.StepFrames(1);
        ++ticks;
    }
    // 6 s minus the 4 s already painted leaves 2 s, or 120 ticks. One tick either way allows for
    // rounding in the summed frame times.
    EXPECT_GE(ticks, 119);
    EXPECT_LE(ticks, 121);
    // One tick of 1/60 s gives an alpha of 2/60, a rate of 2 per second, so the fade takes about
    // half a second.
    EXPECT_NEAR(finishImage->color.a, 2 / 60.0f, 1e-4) << "the fade starts on that tick";
    fixture.StepSeconds(3);
    EXPECT_GT(finishImage->color.a, 0.99f);
    // The shown button's scale may change over time, so the test checks its range rather than one
    // value.
    const float s = finishView->transform().localScale().x;
    EXPECT_GE(s, 1.0f);
    EXPECT_LE(s, 1.1f);
    // A click asks to finish; a new stage start hides the button at once.
    finishButton->Invoke();
    EXPECT_EQ(watch.Count("PaintingFinishButtonView.FinishPaintingRequested"), 1);
    StagesController::StageStarted.Raise(1);
    EXPECT_EQ(finishImage->color.a, 0.0f);
    EXPECT_FALSE(finishButton->interactable);
}

TEST_F(CanvasTest, AButtonWithAUiGroupFadesAsAWholeAndKeepsItsOwnColour) {
    // A coral button with a white caption: hidden, neither shows nor takes
    // taps; shown, the coral is still coral.
    const Color coral{0.98f, 0.45f, 0.33f, 1};
    GameObject& o = fixture.scene().CreateObject("GroupedFinishButton");
    auto& button = o.AddComponent<Button>();
    auto& image = o.AddComponent<Image>();
    image.color = coral;
    // With a group on the object the fade goes to the group's alpha, which also covers the caption
    // in the child. Without one, as in the test above, it goes to the image's own alpha.
    auto& group = o.AddComponent<CanvasGroup>();
    auto& caption = o.CreateChild("Label").AddComponent<TextLabel>();
    caption.color = Color::White();
    o.AddComponent<PaintingFinishButtonView>();

    StagesController::StageStarted.Raise(0);
    EXPECT_EQ(group.alpha, 0.0f) << "the caption is hidden with the image";
    EXPECT_FALSE(group.blocksRaycasts) << "taps go through the hidden button";
    EXPECT_FALSE(button.interactable);
    PaintingController::IsPaintingChanged.Raise(true);
    // 9 s covers the 6 s of painting the button waits for and leaves 3 s for the fade.
    fixture.StepSeconds(9);
    EXPECT_GT(group.alpha, 0.99f);
    EXPECT_TRUE(group.blocksRaycasts && button.interactable);
    EXPECT_EQ(image.color, coral) << "the fade never touches the authored colour";
    EXPECT_EQ(caption.color, Color::White());
    StagesController::StageStarted.Raise(1);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_EQ(image.color, coral);
}

TEST(SnapshotPathTest, DateAndTimeHaveNoSeparatorAndUnsafeIdsAreRefused) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so month 11 is December and appears as 12
    // in the path. Single digits are padded: minute 5 becomes 05.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 22;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    EXPECT_EQ(PaintingSaveAsTextureButton::SnapshotPath("apple", t).value(),
              "Assets/_Game/Art/Textures/EnemyPaintings/EnemyPainting_apple_2026-12-22_14.05.09.png");
    // The id becomes part of a file name, so an empty id, both kinds of slash, a line break and
    // ".." each give no path.
    for (const char* bad : {"", "../x", "a/b", "a\\b", "a\nb", ".."})
        EXPECT_FALSE(PaintingSaveAsTextureButton::SnapshotPath(bad, t)) << bad;
}

TEST_F(CanvasTest, TheSnapshotDecodesToTheCanvasPixels) {
    // The process id in the name keeps test runs at the same time out of each other's folders.
    const auto dir = std::filesystem::temp_directory_path() / ("pd-snapshot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Assets/_Game/Art/Textures/EnemyPaintings");
    const auto cwd = std::filesystem::current_path();
    // The snapshot path is relative, so it resolves against the current directory. Moving into the
    // temporary folder keeps the file out of the real asset tree.
    std::filesystem::current_path(dir);

    EXPECT_FALSE(snapshot->SavePaintingToTexture()) << "nothing announced yet";
    EXPECT_EQ(fixture.log().Count(LogLevel::Error, "no canvas"), 1);

    DisplayItemConfig item;
    item.itemId = "apple";
    StagesController::RequestStageSpawn.Raise(0, nullptr);
    // The snapshot button takes the item id from this announcement and the canvas from the spawn
    // above; it needs both.
    DisplayController::DisplayItemSpawnRequested.Raise(&item);
    auto* paint = spawner->spawnedCanvas()->GetComponent<PaintableTexture>();
    PaintDecal red;
    red.color = {1, 0, 0, 1};
    // Off-centre on purpose: a flipped or swapped axis in the file would move the red dab. It
    // lands on pixel (0.25 * 512, 0.75 * 512) = (128, 384), which is read back below.
    paint->Paint(red, {0.25f, 0.75f});
    snapButton->Invoke();  // the button runs the snapshot
    std::vector<std::filesystem::path> written;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file()) written.push_back(e.path());
    ASSERT_EQ(written.size(), 1u);
    // rfind with position 0 tests for a prefix. The rest of the name is the current time, which
    // the test cannot know.
    EXPECT_EQ(written[0].filename().string().rfind("EnemyPainting_apple_", 0), 0u) << written[0];
    std::ifstream in(written[0], std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::string err;
    auto decoded = Texture2D::LoadFromMemory(bytes.data(), bytes.size(), "snap", &err);
    ASSERT_NE(decoded, nullptr) << err;
    // The sizes are asserted before the memcmp, which reads as many bytes from both images as the
    // decoded one has.
    ASSERT_EQ(decoded->width(), 512);
    ASSERT_EQ(decoded->height(), 512);
    EXPECT_EQ(std::memcmp(decoded->data(), paint->texture()->data(), decoded->byteSize()), 0);
    EXPECT_EQ(decoded->GetPixel(128, 384).r, 255);
    EXPECT_EQ(decoded->GetPixel(128, 384).g, 0);

    // An item id that would leave the folder writes nothing.
    item.itemId = "../../evil";
    // The item was not announced again, yet its new id counts: the button keeps the pointer it was
    // given, so an announced item must outlive later saves.
    EXPECT_FALSE(snapshot->SavePaintingToTexture());
    EXPECT_EQ(fixture.log().Count(LogLevel::Error, "cannot be part of a file name"), 1);
    size_t files = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1u) << "one snapshot file and nothing else";

    // The working directory is put back before the folder goes, since some platforms refuse to
    // remove the current directory.
    std::filesystem::current_path(cwd);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pd
