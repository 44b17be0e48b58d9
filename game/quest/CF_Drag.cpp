/*
 * Turns finger positions into item positions: a press stores the offset from finger to item,
 * DragMove adds it to the current touch, and SetPosition, which subclasses can override to limit
 * the movement, places the result.
 */
#include "game/quest/CF_Drag.h"

#include "engine/core/FieldTable.h"
#include "game/interaction/TouchFrame.h"

void CF_Drag::Reflect(eng::FieldTable<CF_Drag>& t) { t.Inherit<TouchItem>(); }

void CF_Drag::SetUp() {
    // With the item at x 3 and the press at x 2 the offset is 1, so a finger at 5 puts the item at
    // 6 and it does not jump on the grab.
    MyOnTouchDown.Add(this, [this] { offset = transform()->position() - startTouchPos_W; });
}

void CF_Drag::DragMove() { SetPosition(touchPos_W + offset); }

void CF_Drag::SetPosition(const eng::Vector3& posW) { transform()->set_position({posW.x, posW.y, kDragZ}); }

void CF_Drag::LetGoOfFinger() {
    // Cleared first, so a release handler can tell this forced release from a real one.
    canTouch = false;
    if (TouchFrame::HasInstance()) TouchFrame::Instance()->RemoveTouchItem_Up(this);
}

// Only the net distance in x and y counts: a finger that wanders off and comes back still passes
// as a tap.
bool CF_Drag::WasTap() const {
    const eng::Vector2 moved = eng::Vector2(touchPos_W) - eng::Vector2(startTouchPos_W);
    return glm::length(moved) < kTapDistance;
}
