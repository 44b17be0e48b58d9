/*
 * Gives a carried item its mini-play behaviour through the current ScenePlayItem, without owning
 * the item. Hook records the receptor at touch-down, PickUp and Follow carry the item, and Drop
 * uses that record.
 */
#include "game/dolls/MiniPlayItem.h"

#include "engine/core/Debug.h"
#include "game/dolls/ScenePlayItem.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGroundLine.h"
#include "game/interaction/Vessel.h"

void MiniPlayItem::Hook(Goods& item) {
    // A second call would add the touch handler twice.
    if (hooked_) return;
    hooked_ = true;
    item.MyOnTouchDown.Add(&item, [this, &item] { lastInVessel = item.parentVessel; });
}

void MiniPlayItem::PickUp(Goods& item) const {
    const ScenePlayItem* zone = ScenePlayItem::Instance();
    if (!zone) return;
    if (zone->dragInMiniPar) item.transform()->SetParent(zone->dragInMiniPar.get(), true);
    item.set_ThisSortingOrder(zone->dragInMiniSorting);
}

void MiniPlayItem::Follow(Goods& item, const eng::Vector3& p) {
    const ScenePlayItem* zone = ScenePlayItem::Instance();
    if (!zone) {
        item.transform()->set_position(p);
        return;
    }
    // Outside the areas the last index stays: a finger leaving area 1 is still clamped to area 1.
    // An item that was never inside one keeps -1 and does not move.
    if (const int area = zone->AreaAt(p); area >= 0) p0Index = area;
    if (p0Index < 0 || p0Index >= static_cast<int>(zone->miniPlayRange.size())) {
        eng::Debug::LogError("无法确定须限制在哪个范围里");
        return;
    }
    item.transform()->set_position(zone->ClampToArea(p0Index, p));
}

void MiniPlayItem::Drop(Goods& item, const eng::Vector2& p) const {
    item.KillTweens();
    if (Vessel* back = lastInVessel.get())
        back->InVessel(&item);
    else
        MyGroundLine::Instance()->DropDown(&item, {p.x, p.y, 0});
}
