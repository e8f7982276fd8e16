/*
 * Checks the rectangles that anchors, nested canvases and layout components produce. Positions are
 * in a space of 1920 by 1080 units with the origin at the bottom left, and expected rectangles are
 * given as x, y, width and height. Plain rectangles are current as soon as they are read, while
 * the layout tests run frames before they look.
 */
#include "host/core/Screen.h"
#include "host/ui/Text.h"
#include "host/ui/UiTest.h"

using namespace host;

using LayoutTest = UiTest;

TEST_F(LayoutTest, ContentPlacesRectanglesByAnchorAndMargin) {
    // The top edge is 24 below 1080 and the height 96, so the bottom is at 960.
    EXPECT_THAT(Add("rect: {anchor: TopLeft, at: [24, -24], size: [300, 96]}").ScreenRect(), IsRect(24, 960, 300, 96));
    // Margins run left, top, right, bottom: the width is 1920 - 1 - 3 and the height 1080 - 2 - 4.
    EXPECT_THAT(Add("rect: {anchor: Fill, margin: [1, 2, 3, 4]}").ScreenRect(), IsRect(1, 4, 1916, 1074));
    EXPECT_THAT(Add("rect: {anchor: FillTop, size: [0, 80], margin: [20, 0]}").ScreenRect(),
                IsRect(20, 1000, 1880, 80));
    // A centred pivot sits on the right edge, so half of the square lies off the screen.
    EXPECT_THAT(Add("rect: {anchor: Right, pivot: 0.5, size: 40}").ScreenRect(), IsRect(1900, 520, 40, 40));
}

TEST_F(LayoutTest, RectanglesAreCurrentWithoutAFrame) {
    RectTransform& parent = Add("{rect: {size: 200}, children: [{name: Corner, rect: {anchor: TopRight, size: 10}}]}");
    RectTransform& corner = *parent.Child(0).GetComponent<RectTransform>();
    parent.SetSize(Axis::Horizontal, 400);
    // The parent is centred at (960, 540) and now 400 by 200, so its top right corner is at (1160,
    // 640).
    EXPECT_THAT(corner.Position(), IsNear(Vec3(1160, 640, 0)));

    corner.SetPosition({1100, 600, 0});
    EXPECT_THAT(corner.AnchoredPosition(), IsNear(Vec2(-60, -40)));
    corner.SetParent(canvas);
    // Changing parents keeps the place on screen. Measured from the canvas corner (1920, 1080),
    // the point (1100, 600) is (-820, -480).
    EXPECT_THAT(corner.AnchoredPosition(), IsNear(Vec2(-820, -480)));

    corner.Fill();
    // Moves the left edge alone. The right one stays at 1920, which leaves a width of 1820.
    corner.SetOffsetMin({100, 0});
    EXPECT_THAT(corner.ScreenRect(), IsRect(100, 0, 1820, 1080));
}

TEST_F(LayoutTest, TheCanvasGrowsAlongOneAxisAndANestedOneIsScaledOnlyOnce) {
    RectTransform& nested = *Spawn("template: templates/ui/canvas.yaml").GetComponent<RectTransform>();
    // A screen narrower than 16:9 keeps the width of 1920 and gains height: 768 * 1920 / 1024 =
    // 1440. A wider one keeps the height of 1080.
    for (const auto& [screen, units] : {std::pair(Vec2i(1024, 768), Vec2(1920, 1440)), {{1260, 540}, {2520, 1080}}}) {
        Screen::Resize(screen);
        RunFrames();
        nested.SetParent(canvas, Keep::Local);
        EXPECT_THAT(nested.Size(), IsNear(units));
        EXPECT_THAT(nested.ScreenRect(), IsRect(0, 0, screen.x, screen.y));
    }
}

TEST_F(LayoutTest, ARowSharesOutItsRoomAndClosesGaps) {
    Add(R"(
        name: Row
        rect: {anchor: BottomLeft, size: [500, 100]}
        components: {HorizontalLayout: {padding: 10, spacing: 20, alignment: Left}}
        children:
          - {name: A, rect: {size: [100, 40]}}
          - {name: B, rect: {size: [5, 80]}, components: {LayoutElement: {flexible: 1}}}
          - {name: Badge, rect: {size: 10}, components: {LayoutElement: {ignoreLayout: true}}}
          - {name: C, rect: {size: [60, 20]}}
    )");
    RunFrames();
    EXPECT_THAT(Find("Row/A").ScreenRect(), IsRect(10, 30, 100, 40));
    // B takes what is left: 500 less 20 of padding, 40 of spacing and the 160 of A and C makes
    // 280. Badge takes neither room nor a gap.
    EXPECT_THAT(Find("Row/B").ScreenRect(), IsRect(130, 10, 280, 80));
    EXPECT_THAT(Find("Row/C").ScreenRect(), IsRect(430, 40, 60, 20));

    Find("Row/A").GetObject().SetActive(false);
    Find("Row/C").SetSiblingIndex(0);
    RunFrames();
    // With A gone and C in front, B starts at 10 + 60 + 20 and has one gap less to pay for: 480 -
    // 20 - 60 = 400.
    EXPECT_THAT(Find("Row/B").ScreenRect(), IsRect(90, 10, 400, 80));
}

TEST_F(LayoutTest, NestedLayoutsFollowAChangeOfTextInOneFrame) {
    RectTransform& column = Add(R"(
        name: Column
        rect: {anchor: TopLeft, size: [220, 0]}
        components: {VerticalLayout: {fitChildren: true, stretch: true}, SizeFitter: {height: true}}
        children:
          - {name: Note, rect: {}, components: {Text: {text: Hi, fontSize: 40}}}
          - name: Grid
            rect: {}
            components: {GridLayout: {cellSize: 100, spacing: 20}}
            children: [{name: A, rect: {}}, {name: B, rect: {}}, {name: C, rect: {}}]
    )");
    RunFrames();
    // One line of text is 50 high. Two cells fit into 220, so three need two rows: 100 + 20 + 100.
    EXPECT_FLOAT_EQ(column.Size().y, 50 + 220);

    Find<Text>("Column/Note").SetText("Flounder Flounder");
    RunFrames();
    // The longer text wraps onto a second line, and the grid below moves down within the same
    // frame.
    EXPECT_FLOAT_EQ(column.Size().y, 100 + 220);
    EXPECT_THAT(Find("Column/Grid/C").ScreenRect(), IsRect(0, 760, 100, 100));
}
