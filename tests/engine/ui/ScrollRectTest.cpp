/*
 * Drives a horizontal scroll view through whole world steps and watches its content's anchored x.
 * Touches are injected into the input module and take effect in the step that follows; coasting
 * and springing back are tested by setting a velocity or a position directly and then stepping.
 * Anchored x runs from 0 at the start to -400 at the end, so positive values mean the content is
 * pulled past its start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"

using namespace eng;
using namespace eng::uitest;

namespace {

// A 200x200 view at the screen's centre (400, 300) over a 600 wide row that starts at the
// view's left edge: it can scroll 400 to the left.
class ScrollRectTest : public UiFixture {
protected:
    // Anchors and pivot both lie on the left edge, so an anchored x of 0 puts the content's left
    // edge on the view's. The view's image gives the touches a raycast target.
    ScrollRectTest() {
        RectTransform* view = MakeImage("View", nullptr, {0, 0}, {200, 200});
        content = MakeRect("Content", view, {0, 0}, {600, 200});
        content->set_anchorMin({0, 0.5f});
        content->set_anchorMax({0, 0.5f});
        content->set_pivot({0, 0.5f});
        content->set_anchoredPosition({0, 0});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
    }
    float x() const { return content->anchoredPosition().x; }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world.Step();
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

// Movement counts from where the drag began, 380, not from the press at 400: 340 - 380 = -40,
// which is 40 / 400 = 0.1 of the range. The last move, to y = 500, leaves the view, and the drag
// still holds.
TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFingerAfterTheThreshold) {
    input->InjectDown(1, {400, 300});
    Steps(1);
    input->InjectMove(1, {380, 300});  // the drag starts here
    Steps(1);
    input->InjectMove(1, {340, 300});
    Steps(1);
    EXPECT_NEAR(x(), -40, 1e-3f);
    EXPECT_TRUE(scroll->dragging());
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.1f, 1e-4f);
    input->InjectMove(1, {340, 500});  // vertical movement does not scroll a horizontal view
    Steps(1);
    EXPECT_NEAR(x(), -40, 1e-3f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

// The content would coast about 147 units in total, ending near -247. That is short of the -400
// end, so only the deceleration slows it here.
TEST_F(ScrollRectTest, ReleasedContentCoastsAndSlowsByTheDecelerationRate) {
    content->set_anchoredPosition({-100, 0});
    scroll->set_velocity({-300, 0});
    Steps(60);  // one second
    EXPECT_NEAR(scroll->velocity().x, -300 * 0.135f, 0.2f);
    // Each frame slows first, then moves: the sum of 300 * 0.135^(k/60) / 60 for k = 1..60.
    EXPECT_NEAR(x(), -100 - 127.44f, 0.2f);
    // Decay alone would leave a tiny speed after these frames; the exact comparison with 0 needs
    // the velocity to be cut off at some point.
    Steps(600);
    EXPECT_EQ(scroll->velocity().x, 0) << "comes to rest";

    scroll->inertia = false;
    content->set_anchoredPosition({-100, 0});
    scroll->set_velocity({-300, 0});
    Steps(1);
    EXPECT_EQ(x(), -100) << "no inertia, no coasting";
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackWithoutOvershooting) {
    content->set_anchoredPosition({50, 0});  // pulled 50 past its start
    float previous = x();
    // Checking each frame catches an overshoot that has settled again by the end: x may only fall,
    // and not below 0.
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        EXPECT_LE(x(), previous + 1e-4f);
        EXPECT_GE(x(), -1e-3f) << "frame " << i;
        previous = x();
    }
    EXPECT_NEAR(x(), 0, 0.5f);
}

TEST_F(ScrollRectTest, DragPastTheEdgeGivesWayElasticallyOrStopsWhenClamped) {
    // Presses, moves 10 pixels to start the drag, then moves px further. It returns x as read
    // before the release, since the steps after it let the content settle for two seconds; the
    // release also frees pointer 1 for the next call.
    const auto dragRightBy = [this](float px) {
        input->InjectDown(1, {400, 300});
        Steps(1);
        input->InjectMove(1, {410, 300});
        Steps(1);
        input->InjectMove(1, {410 + px, 300});
        Steps(1);
        const float reached = x();
        input->InjectUp(1);
        Steps(120);
        return reached;
    };
    const float elastic = dragRightBy(100);
    EXPECT_GT(elastic, 0);
    EXPECT_LT(elastic, 100 * 0.5f) << "rubber band: it gives way by less than the finger moved";
    EXPECT_NEAR(x(), 0, 0.5f) << "and springs back";

    scroll->movementType = MovementType::Clamped;
    EXPECT_EQ(dragRightBy(100), 0);
}

// Position 1 is the full hidden width, 600 - 200 = 400, to the left, and 0.25 is 100. Content and
// view are equally high, so y has no range.
TEST_F(ScrollRectTest, NormalizedPositionSpansTheHiddenPart) {
    scroll->set_horizontalNormalizedPosition(1);
    EXPECT_NEAR(x(), -400, 1e-3f);
    scroll->set_normalizedPosition({0.25f, 0});
    EXPECT_NEAR(x(), -100, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.25f, 1e-5f);
}

}  // namespace
