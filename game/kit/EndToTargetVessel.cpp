/*
 * Passes a landed item on to another receptor. The item first lands here to get a landing point,
 * is then taken out again, and goes on to the target, a new search or the ground.
 */
#include "game/kit/EndToTargetVessel.h"

#include "engine/core/GameObject.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/MyGroundLine.h"

void EndToTargetVessel::HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) {
    eng::Vector3 landing{0, 0, 0};
    inGoods->hitSth()->_HitRock(inGoods, dropPos, this, landing);
    // landing is used as an offset from this receptor: (1, 2, 0) on a receptor at (10, 0, 0) gives
    // (11, 2, 0).
    const eng::Vector3 q = landing + transform()->position();
    // Keeps the list of receptors tried, so no later search of this chain lands here again.
    inGoods->OutVessel(false);
    if (targetVessel && targetVessel->CanInVessel(inGoods)) targetVessel->InVessel(inGoods, q);
    else if (isReInVessel) inGoods->HitVessel(eng::Vector2(q));
    else MyGroundLine::Instance()->DropDown(inGoods, q);
}

void EndToTargetVessel::Reflect(eng::FieldTable<EndToTargetVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("targetVessel", &EndToTargetVessel::targetVessel).Field("isReInVessel", &EndToTargetVessel::isReInVessel);
}
