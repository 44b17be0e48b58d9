/*
 * Takes goods dropped on a surface out of it again and hands them to targetVessel, or lets them
 * fall to the ground line.
 */
#include "game/dolls/EndToTargetMiniPlayVessel.h"

#include "engine/core/FieldTable.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/MyGroundLine.h"

void EndToTargetMiniPlayVessel::HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) {
    eng::Vector3 landing{0, 0, 0};
    inGoods->hitSth()->_HitRock(inGoods, dropPos, this, landing);
    inGoods->OutVessel(false);
    // The landing is taken as an offset from this object: (0.5, 0, 0) on a surface at (2, 1, 0)
    // passes on (2.5, 1, 0).
    if (targetVessel && targetVessel->CanInVessel(inGoods))
        targetVessel->InVessel(inGoods, landing + transform()->position());
    else
        MyGroundLine::Instance()->DropDown(inGoods);
}

void EndToTargetMiniPlayVessel::Reflect(eng::FieldTable<EndToTargetMiniPlayVessel>& t) {
    t.Inherit<MiniPlayVessel>();
    t.Field("targetVessel", &EndToTargetMiniPlayVessel::targetVessel);
}
