/*
 * Gives touchable items their default drag: the item is placed at the finger plus its offset, then
 * the edge-scroll component, if there is one, gets its turn. TouchFrame must have set touchPos_W
 * before DragMove runs.
 */
#include "game/interaction/TouchItem.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/DragMoveCam.h"

void TouchItem::DragMove() {
    SetPosition(touchPos_W + offset);
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->MouseDrag();
}

// The depth passed in is dropped, so an offset in z has no effect.
void TouchItem::SetPosition(const eng::Vector3& posW) { transform()->set_position({posW.x, posW.y, -6.0f}); }

eng::BoxCollider* TouchItem::this_Coll() {
    if (!coll_) coll_.Reset(GetComponent<eng::BoxCollider>());
    return coll_.get();
}

DragMoveCam* TouchItem::GetDragMoveCam() {
    // The flag also remembers a failed search, so an item without the component does not look for
    // it on each dragged frame. One added after the first call goes unnoticed.
    if (!dragMoveCamLooked_) {
        dragMoveCam_.Reset(GetComponent<DragMoveCam>());
        dragMoveCamLooked_ = true;
    }
    return dragMoveCam_.get();
}

void TouchItem::Reflect(eng::FieldTable<TouchItem>& t) {
    t.Field("canTouch", &TouchItem::canTouch);
    t.Field("canMove", &TouchItem::canMove);
    t.Field("ignoreUI", &TouchItem::ignoreUI);
    t.Field("offset", &TouchItem::offset);
}
