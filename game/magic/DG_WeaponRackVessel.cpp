#include "game/magic/DG_WeaponRackVessel.h"

#include "engine/tween/TransformTweens.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"

namespace {
eng::Transform* RackPoint(Goods* g) { return g ? g->transform()->Find("rackPoint") : nullptr; }
}  // namespace

bool DG_WeaponRackVessel::CanInVessel(Goods* inGoods) { return Vessel::CanInVessel(inGoods) && RackPoint(inGoods); }

void DG_WeaponRackVessel::HowDoInVessel(Goods* inGoods, const eng::Vector3&) {
    eng::Transform* item = inGoods->transform();
    eng::Transform* point = RackPoint(inGoods);
    inGoods->move_Tween.Kill();
    inGoods->moveX_Tween.Kill();
    inGoods->moveY_Tween.Kill();
    inGoods->rotateTween.Kill();
    inGoods->scaleTween.Complete();
    item->set_localEulerAngles(-point->localEulerAngles());
    // The offset from pivot to hanging point, in the rack's own space, so a scaled or turned rack
    // still meets the point with the hook.
    const eng::Vector3 offset = transform()->InverseTransformPoint(point->position()) -
                                transform()->InverseTransformPoint(item->position());
    const eng::Vector3 hook = transform()->childCount() > 0 ? transform()->GetChild(0)->localPosition() : eng::Vector3{};
    const eng::Vector3 end = hook - offset;
    HitSth::SortingGoods(this, end, inGoods);
    inGoods->move_Tween = eng::DOLocalMove(item, {end.x, end.y, item->localPosition().z}, kHangTime);
}
