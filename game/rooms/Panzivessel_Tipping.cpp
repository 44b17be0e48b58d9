#include "game/rooms/Panzivessel_Tipping.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/Goods.h"

// The turn is kept as the item's rotation tween: taking the item off again while the receptor
// tips stops the receptor where it is.
void Panzivessel::InVessel(Goods* inGoods, const eng::Vector3& dropPos) {
    Vessel::InVessel(inGoods, dropPos);
    inGoods->rotateTween = eng::DORotate(transform(), {0, 0, kTipZ}, kTipSeconds);
}

void Panzivessel::Reflect(eng::FieldTable<Panzivessel>& t) { t.Inherit<Vessel>(); }
