// A scrolling list: rows stacked from the top by the layout group, and the
// content dragged within its height by the scroll area.

#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace pd {
namespace {

TEST(ScrollListTest, RowsStackFromTheTopAndTheDragStaysWithinTheContent) {
    testing::UiFixture f;
    GameObject& canvas = f.AddCanvas();
    // A 600 × 400 viewport at the screen's centre: y from 440 to 840.
    GameObject& viewport = testing::UiFixture::AddElement(canvas, "ScrollView", {0, 0}, {600, 400});
    auto& scroll = viewport.AddComponent<ScrollRect>();
    GameObject& content = viewport.CreateChild("Content");
    auto& contentRect = content.AddComponent<RectTransform>();
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {0, 0};
    auto& stack = content.AddComponent<VerticalLayoutGroup>();
    stack.spacing = 10;
    scroll.content = &contentRect;
    for (int i = 0; i < 5; ++i)
        testing::UiFixture::AddElement(content, "Row" + std::to_string(i), {50, 50}, {300, 100});
    content.children()[2]->SetActive(false);  // an inactive row takes no place
    f.StepFrames(1);

    EXPECT_FLOAT_EQ(contentRect.height(), 4 * 100 + 3 * 10);
    const Rect first = content.children()[0]->GetComponent<RectTransform>()->GetWorldRect();
    EXPECT_FLOAT_EQ(first.yMax(), 840) << "the first row's top at the viewport's top";
    EXPECT_FLOAT_EQ(first.width, 600) << "rows span the width";
    EXPECT_FLOAT_EQ(content.children()[3]->GetComponent<RectTransform>()->GetWorldRect().yMax(), 840 - 220);

    // Dragging up by 20 pixels shows 20 units further down; the content cannot leave its range.
    f.Press({300, 600});
    f.StepFrames(1);
    f.Move({300, 620});
    f.StepFrames(1);
    EXPECT_FLOAT_EQ(scroll.scrollOffset(), 20);
    f.Move({300, 1000});
    f.StepFrames(1);
    EXPECT_FLOAT_EQ(scroll.scrollOffset(), 30) << "430 units of rows in a 400-unit viewport";
    f.Release();
    f.StepFrames(1);
    // A drag that starts outside the viewport scrolls nothing.
    f.Press({300, 100});
    f.StepFrames(1);
    f.Move({300, 0});
    f.StepFrames(1);
    EXPECT_FLOAT_EQ(scroll.scrollOffset(), 30);
}

}  // namespace
}  // namespace pd
