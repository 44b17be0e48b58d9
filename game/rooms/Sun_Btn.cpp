/*
 * Turns a click into onClickSun unless a ray from the click point meets one of the listed walls.
 */
#include "game/rooms/Sun_Btn.h"

#include <algorithm>

#include "engine/core/FieldTable.h"

void Sun_Btn::Start() { OnPressClick.Add(this, [this] { MouseClick(); }); }

void Sun_Btn::MouseClick() {
    eng::Physics2D::RaycastNonAlloc({clickPos_W.x, clickPos_W.y}, {0, -1}, hits_);
    // One listed wall among the hits is enough to swallow the click, whatever its order.
    for (const eng::RaycastHit2D& hit : hits_)
        if (IsWall(hit.collider)) return;
    onClickSun.Invoke();
}

bool Sun_Btn::IsWall(const eng::Collider2D* hit) const {
    return std::any_of(wallcoll2D.begin(), wallcoll2D.end(),
                       [hit](const eng::Ref<eng::Collider2D>& wall) { return wall.get() == hit; });
}

void Sun_Btn::Reflect(eng::FieldTable<Sun_Btn>& t) {
    t.Inherit<MyCollButton>().Field("wallcoll2D", &Sun_Btn::wallcoll2D);
}
