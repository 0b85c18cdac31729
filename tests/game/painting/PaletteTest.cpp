// The palette's paint blobs (spawn, appear curve, selection bulge, taps)
// and the paint tubes.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/contest/DisplayController.h"
#include "game/painting/PaintColorView.h"
#include "game/painting/PaintTubeView.h"
#include "game/painting/PaintTubesController.h"
#include "game/painting/PaintingController.h"
#include "game/painting/PaletteView.h"
#include "game/stages/StagesController.h"
#include "packages/di/SceneInjection.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Plays the palette's blobs and the paint tubes against the game's channels. Raising
// DisplayItemSpawnRequested builds one blob per item colour and recolours the tubes, StageStarted
// starts the appear curve and the tube squeeze, and ColorChanged picks the blob that swells. Tests
// raise a channel, step frames where the result takes time, then read scales, materials and blend
// weights back from the components. The item configs hold pointers into the fixture's colour
// array, so the position of a colour there matches its spawn point and its tube.
std::shared_ptr<Mesh> BlobMesh() {
    auto mesh = std::make_shared<Mesh>(MeshBuilder::Sphere(0.05f, 8, 6));
    Mesh::BlendShape bulge;
    bulge.name = "Bulge";
    // A blend shape needs one delta per vertex, so both arrays take the size of the vertex list.
    // The tests read only the weight of shape 0, so the size of the shift has no effect on them.
    bulge.deltaPositions.assign(mesh->positions.size(), Vec3{0.01f, 0, 0});
    bulge.deltaNormals.assign(mesh->positions.size(), Vec3{});
    mesh->blendShapes.push_back(bulge);
    return mesh;
}

class PaletteTest : public ::testing::Test {
protected:
    // The order matters: the template is complete before the config points at it, every object
    // exists before BindScene injects the config, and the scene goes live only after that. The
    // extra frame lets the tests begin on a scene that has already ticked once.
    void SetUp() override {
        blobTemplate.AddComponent<PaintColorView>();
        auto& r = blobTemplate.AddComponent<SkinnedMeshRenderer>();
        r.mesh = BlobMesh();
        r.SetMaterial(0, std::make_shared<Material>("Blob"));
        blobTemplate.AddComponent<SphereCollider>();
        config.paintTemplate = {&blobTemplate, "PaintBlob"};
        // With a straight 0 to 1 curve over one second the expected scale equals the elapsed time,
        // so 30 frames at 60 per second give 0.5.
        config.paintBlobAppearAnimation = AnimationCurve::Linear(0, 0, 1, 1);

        const Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
        for (int i = 0; i < 5; ++i) {
            colorAssets[i].color = colors[i];
            // The material colour is half the painted colour, for example (0.5, 0, 0) for red, and
            // equals none of the five painted colours. A mix-up of the two therefore fails a
            // check.
            colorAssets[i].MaterialColor = {colors[i].r * 0.5f, colors[i].g * 0.5f, colors[i].b * 0.5f, 1};
        }
        GameObject& palette = fixture.scene().CreateObject("Palette");
        paletteView = &palette.AddComponent<PaletteView>();
        for (int i = 0; i < 5; ++i) {
            GameObject& p = palette.CreateChild("PaintSpawnPoint" + std::to_string(i));
            // The points stand 0.1 apart on x, so a position tells which blob it came from: point
            // 1 is at x = 0.1, the value the tap test looks for.
            p.transform().SetLocalPosition({0.1f * static_cast<float>(i), 0, 0});
            paletteView->paintSpawnPoints.push_back(&p.transform());
        }
        GameObject& tubes = fixture.scene().CreateObject("PaintTubes");
        auto controller = std::make_shared<AnimatorController>();
        controller->AddTrigger("Restart");
        controller->AddTrigger("Squeeze");
        controller->AddState("Idle");
        animator = &tubes.AddComponent<Animator>(controller);
        tubesController = &tubes.AddComponent<PaintTubesController>();
        for (int i = 0; i < 5; ++i) {
            GameObject& t = tubes.CreateChild("PaintTube" + std::to_string(i));
            auto& tr = t.AddComponent<Renderer>();
            // Slot 0 is the body and slot 1 the paint. All five tubes start with the same two
            // material objects, so a colour written straight to the shared paint would show on
            // every tube.
            tr.SetMaterials({tubeBody, tubePaint});
            tubeRenderers.push_back(&tr);
            t.AddComponent<PaintTubeView>();
        }
        DiContainer c;
        c.Bind(&config);
        BindScene(fixture.scene(), {}, c);
        fixture.GoLive();
        fixture.StepFrames(1);
    }

    // Takes the first colours of the array in order and stores pointers to them, not copies. The
    // count must stay within 0 to 5, the size of colorAssets.
    DisplayItemConfig Item(int colours) {
        DisplayItemConfig item;
        item.itemId = "item";
        for (int i = 0; i < colours; ++i) item.itemColors.push_back(&colorAssets[i]);
        return item;
    }

    testing::SceneFixture fixture{false};
    PaintingConfig config;
    GameObject blobTemplate{"PaintBlob"};
    PaintColorConfig colorAssets[5];
    PaletteView* paletteView = nullptr;
    Animator* animator = nullptr;
    PaintTubesController* tubesController = nullptr;
    std::vector<Renderer*> tubeRenderers;
    std::shared_ptr<Material> tubeBody = std::make_shared<Material>("Body");
    std::shared_ptr<Material> tubePaint = std::make_shared<Material>("Paint");
};

TEST_F(PaletteTest, ANewItemReplacesEveryBlobWithHiddenOnesAtTheSpawnPoints) {
    DisplayItemConfig a = Item(3), b = Item(2);
    // The second item has fewer colours than the first, so a blob left over from the first would
    // show up in the count.
    DisplayController::DisplayItemSpawnRequested.Raise(&a);
    ASSERT_EQ(paletteView->spawnedPaints().size(), 3u);
    // Handles are kept instead of raw pointers because these objects are about to be destroyed: a
    // handle can still be tested afterwards, while a pointer would dangle.
    std::vector<Handle<GameObject>> first;
    for (auto* blob : paletteView->spawnedPaints()) first.emplace_back(&blob->gameObject());
    EXPECT_EQ(first[1]->name(), "PaintBlob1");
    EXPECT_EQ(first[1]->transform().parent(), paletteView->paintSpawnPoints[1]);
    DisplayController::DisplayItemSpawnRequested.Raise(&b);
    // The old blobs are gone only once the frame has ended, so the handles cannot be checked
    // straight after the raise.
    fixture.StepFrames(1);
    for (auto& h : first) EXPECT_FALSE(h) << "every previous blob is gone after the frame";
    ASSERT_EQ(paletteView->spawnedPaints().size(), 2u);
    for (auto* blob : paletteView->spawnedPaints()) EXPECT_EQ(blob->transform().localScale(), Vec3::Zero());
    // Each blob shows its MaterialColor on a material of its own.
    auto* blob0 = paletteView->spawnedPaints()[0];
    EXPECT_EQ(blob0->blobRenderer()->sharedMaterial()->color, colorAssets[0].MaterialColor);
    EXPECT_NE(blob0->blobRenderer()->sharedMaterial(),
              paletteView->spawnedPaints()[1]->blobRenderer()->sharedMaterial());
}

TEST_F(PaletteTest, BlobsStayHiddenUntilTheFirstStartThenFollowTheRunningCurve) {
    DisplayItemConfig a = Item(2);
    DisplayController::DisplayItemSpawnRequested.Raise(&a);
    // Half a second passes without a stage start, which shows that time alone does not make the
    // blobs appear.
    fixture.StepFrames(30);
    EXPECT_EQ(paletteView->spawnedPaints()[0]->transform().localScale(), Vec3::Zero());
    StagesController::StageStarted.Raise(0);
    fixture.StepFrames(30);  // 0.5 s on a linear 0..1 curve
    EXPECT_NEAR(paletteView->spawnedPaints()[0]->transform().localScale().x, 0.5f, 1e-3);
    // A later item's blobs take the running timer's value from their first
    // tick, until their own stage start replays the curve from 0.
    DisplayController::DisplayItemSpawnRequested.Raise(&a);
    fixture.StepFrames(2);
    // The timer kept running across the respawn: 30 frames before it and 2 after make 32/60, about
    // 0.533. A timer restarted by the spawn would give only 2/60.
    EXPECT_NEAR(paletteView->spawnedPaints()[0]->transform().localScale().x, 32 / 60.0f, 1e-3);
    StagesController::StageStarted.Raise(1);
    fixture.StepFrames(1);
    EXPECT_NEAR(paletteView->spawnedPaints()[0]->transform().localScale().x, 1 / 60.0f, 1e-4);
}

TEST_F(PaletteTest, TheSelectedBlobSwellsFastAndRelaxesSlowly) {
    DisplayItemConfig a = Item(2);
    DisplayController::DisplayItemSpawnRequested.Raise(&a);
    auto* blob0 = paletteView->spawnedPaints()[0];
    auto* blob1 = paletteView->spawnedPaints()[1];
    PaintingController::ColorChanged.Raise(colorAssets[0].color);
    EXPECT_TRUE(blob0->isSelected());
    EXPECT_FALSE(blob1->isSelected());
    fixture.StepFrames(1);
    // One frame closes 8/60 of the gap from 0 to 100, so the weight is about 13.3.
    EXPECT_NEAR(blob0->blobRenderer()->GetBlendShapeWeight(0), 100 * 8 / 60.0f, 1e-3);
    fixture.StepFrames(120);
    const float swollen = blob0->blobRenderer()->GetBlendShapeWeight(0);
    EXPECT_GT(swollen, 99.9f);
    PaintingController::ColorChanged.Raise(colorAssets[1].color);
    fixture.StepFrames(1);
    // Relaxing takes off 1/60 of the weight in a frame, from about 100 to 98.3, an eighth of the
    // rate used for swelling.
    EXPECT_NEAR(blob0->blobRenderer()->GetBlendShapeWeight(0), swollen * (1 - 1 / 60.0f), 1e-3);
    // Selection compares the painted colour, not the material colour.
    PaintingController::ColorChanged.Raise(colorAssets[1].MaterialColor);
    // Blob 1 was picked by its painted (0, 1, 0) just before, so the unmatched (0, 0.5, 0) has to
    // clear an existing selection, not merely fail to make one.
    EXPECT_FALSE(blob1->isSelected());
}

TEST_F(PaletteTest, ATapSelectsTheColourThenSendsTheToolToTheBlob) {
    DisplayItemConfig a = Item(2);
    DisplayController::DisplayItemSpawnRequested.Raise(&a);
    testing::ChannelWatcher watch;
    watch.Watch(PaintColorView::RequestColorSelect);
    watch.Watch(PaintColorView::PaintTouched);
    auto* blob1 = paletteView->spawnedPaints()[1];
    // The watcher prints a colour asset by its name, so the asset needs one for the expected text
    // below.
    colorAssets[1].SetName("Green");
    blob1->OnPointerClick();
    blob1->OnPointerClick();
    // Two taps with two events each. The ASSERT stops the test before the indexing below could run
    // past the end of a shorter list.
    ASSERT_EQ(watch.events.size(), 4u);
    EXPECT_EQ(watch.events[0], "PaintColorView.RequestColorSelect [\"Green\"]");
    // A match of rfind at position 0 is a prefix test, so text after the position may vary. The
    // colour request must come first and the touch second.
    EXPECT_EQ(watch.events[1].rfind("PaintColorView.PaintTouched [[0.1,0,0]]", 0), 0u) << watch.events[1];
    EXPECT_EQ(watch.events[2], watch.events[0]) << "tapping again repeats both";
}

TEST_F(PaletteTest, TubesTakeTheItemColoursAndHideTheRest) {
    struct Case {
        int colours;
        int shown;
    } cases[] = {{3, 3}, {5, 5}, {1, 1}};
    for (const auto& c : cases) {
        DisplayItemConfig item = Item(c.colours);
        DisplayController::DisplayItemSpawnRequested.Raise(&item);
        int shown = 0;
        for (size_t i = 0; i < tubeRenderers.size(); ++i) {
            Renderer* r = tubeRenderers[i];
            if (!r->enabled()) continue;
            ++shown;
            EXPECT_EQ(r->materials[1]->color, colorAssets[i].MaterialColor) << c.colours << " colours, tube " << i;
            EXPECT_NE(r->materials[1], tubePaint) << "the renderer's own copy";
        }
        EXPECT_EQ(shown, c.shown) << c.colours << " colours";
    }
    EXPECT_TRUE(animator->IsTriggerSet("Restart"));
    // The shared paint is still white after three items, so the colours went only to the
    // renderers' copies.
    EXPECT_EQ(tubePaint->color, Color::White());
    StagesController::StageStarted.Raise(0);
    EXPECT_TRUE(animator->IsTriggerSet("Squeeze"));
}

}  // namespace
}  // namespace pd
