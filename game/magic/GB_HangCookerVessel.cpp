#include "game/magic/GB_HangCookerVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/Toy_CustomOriginPoint.h"

GB_HangCookerVessel::GB_HangCookerVessel() {
    ObjInVessel = false;
    // No landing motion of the receptor's own: the hook moves the pot itself.
    putInEase.reset();
    Mytitle = _MyTitleEnum::hangCooker;
}

void GB_HangCookerVessel::Reflect(eng::FieldTable<GB_HangCookerVessel>& t) { t.Inherit<Vessel>(); }

void GB_HangCookerVessel::HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) {
    eng::Vector3 end;
    HitSth::Instance()->_HitRock(inGoods, dropPos, this, end);
    HitSth::SortingGoods(this, end, inGoods);
    eng::Transform* item = inGoods->transform();
    auto* pot = dynamic_cast<Toy_CustomOriginPoint*>(inGoods);
    if (pot && pot->originPoint) {
        // Measured at the pot's resting size and upright, not mid-way back from the carry.
        inGoods->scaleTween.Complete();
        inGoods->rotateTween.Complete();
        // The offset from pivot to hanging point, in the hook's own space, so that a scaled or
        // turned pot or hook still meets the point with the hook.
        const eng::Vector3 offset = transform()->InverseTransformPoint(pot->originPoint->position()) -
                                    transform()->InverseTransformPoint(item->position());
        end.x -= offset.x;
        end.y -= offset.y;
    }
    // The depth the sorting gave it stays.
    end.z = item->localPosition().z;
    inGoods->move_Tween.Kill();
    inGoods->move_Tween = eng::DOLocalMove(item, end, kHangSeconds);
}
