/*
 * Plays three drawing surfaces through simulated touches and then reads back their texels or line
 * objects. SetUp enters the room and finds the UI board, which must happen in that order because
 * props are looked up inside the entered room. Tests turn board units into world points with
 * OnBoard, draw with Stroke or Dot, and look at the result with Texel or PaintedTexels. Choosing a
 * brush changes state kept on the surface itself, such as its colour, size and whether it draws,
 * so the order of taps within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/kit/Brush.h"
#include "game/kit/Brush_Line.h"
#include "game/kit/Brush_SR.h"
#include "game/kit/Paint.h"
#include "game/kit/Paint_LineRenderer.h"
#include "game/kit/Paint_SR.h"
#include "game/rooms/BrushTwo.h"
#include "tests/game/kit/KitRoomTest.h"

namespace {

// Counts the texels with any alpha at all; colour is ignored, so an erased texel counts as
// unpainted.
int PaintedTexels(const eng::Texture2D& tex) {
    int n = 0;
    for (int y = 0; y < tex.height(); ++y)
        for (int x = 0; x < tex.width(); ++x) n += tex.GetPixel(x, y).a > 0;
    return n;
}

// Texels keep eight bits a channel.
bool Same(const eng::Color& a, const eng::Color& b) {
    // Rounding to eight bits moves a channel by at most half a step, so four channels differ by
    // about 2/255 in all, well inside the limit of 4/255.
    const eng::Color d = a - b;
    return std::abs(d.r) + std::abs(d.g) + std::abs(d.b) + std::abs(d.a) < 4.0f / 255;
}

}  // namespace

// The party room's painting corner, played with a finger: the UI board with its brush buttons,
// the easel with its paint pots and the chalk board with its chalks and sponge.
class PaintBoardsTest : public KitRoomTest {
protected:
    Paint* board = nullptr;

    void SetUp() override {
        KitRoomTest::SetUp();
        ASSERT_TRUE(Enter(SceneNameType::GameRoom));
        ShutDoors();
        Look(Prop("PaintBoard")->position().x);
        board = Get<Paint>("PaintBoard/Canvas/RawImage_IgnoreUI");
        // Get only records a failure and still returns null, so the test has to be stopped here
        // before the board is used.
        ASSERT_NE(board, nullptr);
    }

    // Takes board units measured from the middle. On the 360 by 240 board (0.5, 0.5) falls in
    // texel (180, 120), so a texel index is the local coordinate plus half the size.
    eng::Vector3 OnBoard(float lx, float ly) { return board->transform()->TransformPoint({lx, ly, 0}); }

    // Press, move and release each get a step of their own, so the board meets them in separate
    // frames.
    void Stroke(const eng::Vector3& from, const eng::Vector3& to) {
        h.PressWorld(0, from);
        h.Step();
        h.MoveWorld(0, to);
        h.Step();
        h.Release(0);
        h.Step();
    }
    // Still sends a move, to the same place, so a dot takes the same path as a stroke.
    void Dot(const eng::Vector3& at) { Stroke(at, at); }

    eng::Color Texel(int x, int y) { return board->MyTex->GetPixel(x, y); }
};

TEST_F(PaintBoardsTest, ADabIsARoundSpotCutAtTheBoardsEdge) {
    // The texel counts and columns below hold only for this size of board.
    ASSERT_EQ(board->mWidth, 360);
    ASSERT_EQ(board->mHeight, 240);
    const int hw = board->mWidth / 2;
    // The columns are inclusive limits: with hw at 180 the first dab must stay within 179 to 181,
    // and the second, at 179.5, within 357 to 359.
    const struct {
        float lx;
        int painted, minX, maxX;
    } cases[] = {
        {0.5f, 8, hw - 1, hw + 1},
        // On the right edge the spot is cut; nothing comes through on the left.
        {hw - 0.5f, 5, board->mWidth - 3, board->mWidth - 1},
    };
    board->brushSize = 2;
    for (const auto& c : cases) {
        // Clears the dab of the case before, which would otherwise be counted again.
        board->Onclear();
        Dot(OnBoard(c.lx, 0.5f));
        EXPECT_EQ(PaintedTexels(*board->MyTex), c.painted) << c.lx;
        for (int y = 0; y < board->mHeight; ++y)
            for (int x = 0; x < board->mWidth; ++x)
                if (Texel(x, y).a > 0) {
                    EXPECT_TRUE(x >= c.minX && x <= c.maxX) << c.lx << ": " << x << "," << y;
                }
    }
}

TEST_F(PaintBoardsTest, AFastDragLeavesAnUnbrokenTrail) {
    board->brushSize = 1;
    // One move covers 200 units between two frames, so the board has to fill in what lies between
    // the two touches.
    Stroke(OnBoard(-100, 0.5f), OnBoard(100, 0.5f));
    const int hw = board->mWidth / 2, hh = board->mHeight / 2;
    // Checks columns 81 to 279 of the middle row, leaving out one texel at each end of the stroke.
    for (int x = hw - 99; x <= hw + 99; ++x) EXPECT_TRUE(Same(Texel(x, hh), board->choosedColor)) << x;
}

TEST_F(PaintBoardsTest, ABrushIsLiftedAndChosenAndTappedAgainStopsTheBoard) {
    Brush* blue = Get<Brush>("PaintBoard/Canvas/Brush_Blue");
    // Taken before the tap, since choosing the brush moves it away from this place.
    const eng::Vector3 rest = blue->transform()->localPosition();
    h.TapWorld(blue->transform()->position());
    h.Step(2);
    EXPECT_TRUE(blue->isChoosed);
    EXPECT_NEAR(blue->transform()->localPosition().y, rest.y + Brush::kLift, 1e-3f);
    EXPECT_EQ(board->choosedColor, blue->color);
    EXPECT_EQ(board->brushSize, blue->brushSize);
    Dot(OnBoard(0, 0));
    EXPECT_TRUE(Same(Texel(board->mWidth / 2, board->mHeight / 2), blue->color));

    // The eraser brush writes transparent texels over the paint.
    Brush* eraser = Get<Brush>("PaintBoard/Canvas/Brush_Eraser");
    h.TapWorld(eraser->transform()->position());
    h.Step(2);
    // Choosing another brush puts the first one down, exactly where it rested.
    EXPECT_FALSE(blue->isChoosed);
    EXPECT_EQ(blue->transform()->localPosition(), rest);
    Dot(OnBoard(0, 0));
    EXPECT_EQ(Texel(board->mWidth / 2, board->mHeight / 2).a, 0);

    h.TapWorld(eraser->transform()->position());
    h.Step(2);
    EXPECT_FALSE(board->canDraw);
    EXPECT_FALSE(eraser->isChoosed);
    // The board is emptied first so that a count of zero can only mean the dot painted nothing.
    board->Onclear();
    Dot(OnBoard(0, 0));
    EXPECT_EQ(PaintedTexels(*board->MyTex), 0);
}

TEST_F(PaintBoardsTest, TheEaselPaintsOnlyOnceAPotIsChosenAndOnlyTheClearPotScribbles) {
    Look(Prop("Easel")->position().x);
    auto* sheet = Get<Paint_SR>("Easel/Sheet/Drawing");
    ASSERT_EQ(sheet->MyTex->width(), 240);
    ASSERT_EQ(sheet->MyTex->height(), 180);
    // A world point, so it still names the middle of the sheet after Tap has moved the camera over
    // a pot.
    const eng::Vector3 centre = sheet->transform()->position();
    Dot(centre);
    EXPECT_EQ(PaintedTexels(*sheet->MyTex), 0);

    auto* red = Get<Brush_SR>("Easel/Pot_Red");
    const float restY = red->transform()->localPosition().y;
    Tap("Easel/Pot_Red");
    EXPECT_NEAR(red->transform()->localPosition().y, restY + Brush_SR::kLift, 1e-4f);
    // The finger is held down instead of using Dot, because sourceItem has to be looked at between
    // press and release.
    h.PressWorld(0, centre);
    h.Step();
    EXPECT_FALSE(sheet->sourceItem);
    h.Release(0);
    h.Step();
    EXPECT_GT(PaintedTexels(*sheet->MyTex), 0);

    Tap("Easel/Pot_Clear");
    h.PressWorld(0, centre);
    h.Step();
    // With the clear pot chosen, sourceItem is set while the finger is down and empty again once
    // it lifts.
    EXPECT_TRUE(sheet->sourceItem);
    h.Release(0);
    h.Step();
    EXPECT_FALSE(sheet->sourceItem);
    // The red paint counted earlier is gone, and the scribble leaves none of its own.
    EXPECT_EQ(PaintedTexels(*sheet->MyTex), 0);
}

TEST_F(PaintBoardsTest, AChalkStrokeThatLeavesTheBoardAndComesBackMakesTwoLinesEachOverTheLast) {
    Look(Prop("ChalkBoard")->position().x);
    auto* chalk = Get<Paint_LineRenderer>("ChalkBoard");
    const eng::Vector3 c = chalk->transform()->position();
    // Read before drawing, so both lines are compared with the same base order.
    const int order = chalk->sortingOrder;
    // The first line gets points at -1 and -0.5, as the move of 0.05 between them is ignored.
    // Leaving the board ends it; coming back at 0.5 starts the second line, which gets its other
    // point at (0.9, 0.2).
    h.PressWorld(0, c + eng::Vector3(-1, 0, 0));
    h.Step();
    h.MoveWorld(0, c + eng::Vector3(-0.95f, 0, 0));  // too short to add a point
    h.Step();
    h.MoveWorld(0, c + eng::Vector3(-0.5f, 0, 0));
    h.Step();
    h.MoveWorld(0, c + eng::Vector3(0, 3, 0));  // off the board
    h.Step();
    h.MoveWorld(0, c + eng::Vector3(0.5f, 0, 0));
    h.Step();
    h.MoveWorld(0, c + eng::Vector3(0.9f, 0.2f, 0));
    h.Step();
    h.Release(0);
    h.Step();
    // Stops the test unless there are two lines, as both are indexed below.
    ASSERT_EQ(chalk->lines().size(), 2u);
    const auto* first = chalk->lines()[0]->GetComponent<eng::LineRenderer>();
    const auto* second = chalk->lines()[1]->GetComponent<eng::LineRenderer>();
    EXPECT_EQ(first->positionCount(), 2);
    EXPECT_EQ(second->positionCount(), 2);
    EXPECT_EQ(first->sortingOrder, order + 1);
    EXPECT_EQ(second->sortingOrder, order + 2);

    Tap("ChalkBoard/Sponge");
    h.Step();
    EXPECT_TRUE(chalk->lines().empty());
    // The line objects must be gone from the scene as well as from the list.
    EXPECT_EQ(chalk->transform()->Find("Line"), nullptr);
    // The chalks sit under the board too, and stay.
    EXPECT_NE(chalk->transform()->Find("Chalks/Chalk_Pink"), nullptr);

    auto* pink = Get<Brush_Line>("ChalkBoard/Chalks/Chalk_Pink");
    h.TapWorld(pink->transform()->position());
    h.Step(2);
    EXPECT_EQ(chalk->choosedColor, pink->color);
    EXPECT_FLOAT_EQ(chalk->brushSize, pink->brushSize);
}

TEST_F(PaintBoardsTest, TheCarriedPaintBrushPaintsWithItsOwnColourAndTheEraserButtonWipesTheBoard) {
    auto* brush = Get<BrushTwo>("PaintBrush");
    h.PressWorld(0, brush->transform()->position());
    h.Step(2);
    EXPECT_TRUE(board->canDraw);
    EXPECT_EQ(board->choosedColor, brush->color);
    EXPECT_EQ(board->brushSize, brush->brushSize);
    // Carried in from the floor: the first step on the board paints there and nowhere on the way.
    h.MoveWorld(0, OnBoard(-100, -20));
    h.Step();
    h.MoveWorld(0, OnBoard(100, -20));
    h.Step();
    h.Release(0);
    // Gives the released brush time to drop before its height is checked.
    h.Advance(1);
    const int hw = board->mWidth / 2, hh = board->mHeight / 2;
    EXPECT_TRUE(Same(Texel(hw, hh - 20), brush->color));
    // Row 180 is well above the stroke, so paint there would have come from somewhere else.
    EXPECT_EQ(Texel(hw, hh + 60).a, 0);
    EXPECT_LT(brush->transform()->position().y, 0);

    // Called only for its check that the object is there before the wipe. Afterwards room->Find is
    // used directly, because Prop would fail the test on the null that is expected.
    Prop("PaintBoard/Canvas/Hua");
    h.TapWorld(Prop("PaintBoard/Canvas/Clear")->position());
    h.Step(2);
    EXPECT_EQ(PaintedTexels(*board->MyTex), 0);
    EXPECT_EQ(room->Find("PaintBoard/Canvas/Hua"), nullptr);
}
