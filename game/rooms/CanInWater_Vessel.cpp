/*
 * Gives whatever is put on the seat the water look of the Goods that carries it, and the default
 * look again when it leaves. Adding and BackScene share TintLikeCarrier; removal and BackBan share
 * WaterVessel::SetDefMat.
 */
#include "game/rooms/CanInWater_Vessel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/Goods.h"
#include "game/interaction/WaterVessel.h"

void CanInWater_Vessel::Start() {
    Vessel::Start();
    if (eng::Transform* above = transform()->parent())
        parentGoods.Reset(above->gameObject()->GetComponentInParent<Goods>());
    onChildAdded.Add(this, [this](Goods* item) { TintLikeCarrier(item); });
    onChildRemoved.Add(this, [](Goods* item) { WaterVessel::SetDefMat(item); });
}

void CanInWater_Vessel::TintLikeCarrier(Goods* item) {
    if (!item || !parentGoods || !parentGoods->mpb()) return;
    eng::Transform* above = transform()->parent();
    // Having a tint is not enough, since it can remain from an earlier float; a WaterVessel must
    // be above the seat now.
    if (!above || !above->gameObject()->GetComponentInParent<WaterVessel>()) return;
    WaterVessel::SetWaterMat(item, parentGoods->mpb());
}

void CanInWater_Vessel::BackBan(Goods* chara) { WaterVessel::SetDefMat(chara); }

void CanInWater_Vessel::BackScene(Goods* chara) { TintLikeCarrier(chara); }

void CanInWater_Vessel::Reflect(eng::FieldTable<CanInWater_Vessel>& t) { t.Inherit<Vessel>(); }
