/*
 * Hangs an item under a hook by moving the hook's first child to the hang point before the normal
 * placing runs.
 */
#include "game/interaction/HangVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/Goods.h"

namespace {
constexpr float kHangBelow = 0.8f;

// The sprite's height; the touch box's when there is no sprite to measure.
float Height(Goods* item) {
    if (item->this_SR && item->this_SR->sprite()) return item->this_SR->bounds().size.y;
    const eng::BoxCollider* box = item->this_Coll();
    return box ? box->bounds().size.y : 0;
}
}  // namespace

void HangVessel::Reflect(eng::FieldTable<HangVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("offset", &HangVessel::offset);
}

void HangVessel::Start() {
    Vessel::Start();
    // Set after the base Start, so this title replaces any given in the scene data.
    Mytitle = _MyTitleEnum::hangtoys;
}

void HangVessel::HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) {
    // For a height of 2 the child goes to local y -1.6; it has to move before the base class
    // places the item.
    if (transform()->childCount() > 0)
        transform()->GetChild(0)->set_localPosition({0, -kHangBelow * Height(inGoods), 0});
    Vessel::HowDoInVessel(inGoods, dropPos);
}
