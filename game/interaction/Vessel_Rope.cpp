/*
 * Hangs a doll on the rope: it is slid to one side of the line, leaned, and one hand is turned.
 * Children 0 and 1 give the rope's ends, and the doll's height is kept between them. Other items
 * stay where they were dropped.
 */
#include "game/interaction/Vessel_Rope.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/IChara.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/Goods.h"

namespace {
constexpr float kLean = 22;
constexpr float kReach = 80;
constexpr float kSideOffset = 0.15f;
}  // namespace

void Vessel_Rope::Reflect(eng::FieldTable<Vessel_Rope>& t) {
    t.Inherit<Vessel>();
    t.Field("duration", &Vessel_Rope::duration);
}

void Vessel_Rope::HowDoInVessel(Goods* inGoods, const eng::Vector3&) {
    if (!inGoods->gameObject()->GetComponent<IChara>() || transform()->childCount() < 2) return;
    eng::Transform* doll = inGoods->transform();
    const eng::Vector3 local = doll->localPosition();
    const float top = transform()->GetChild(0)->localPosition().y;
    const float bottom = transform()->GetChild(1)->localPosition().y;
    // Clamping needs its lower bound first, so min and max let either child be the upper end.
    const float y = std::clamp(local.y, std::min(bottom, top), std::max(bottom, top));
    inGoods->rotateTween.Kill();
    inGoods->move_Tween.Kill();
    const bool fromLeft = transform()->GetChild(0)->localPosition().x > local.x;
    // A doll left of child 0 gets side 1: x -0.15, lean 22 and rArm_Hand at 80 degrees; otherwise
    // the signs flip and lArm_Hand is used.
    const float side = fromLeft ? 1.0f : -1.0f;
    inGoods->rotateTween = eng::DOLocalRotate(doll, {0, 0, kLean * side}, duration);
    inGoods->move_Tween = eng::DOLocalMove(doll, {-kSideOffset * side, y, local.z}, duration);
    if (eng::Transform* hand = FindHelper::FindChild(doll, fromLeft ? "rArm_Hand" : "lArm_Hand")) {
        eng::Tweens::Kill(hand);
        eng::DOLocalRotate(hand, {0, 0, kReach * side}, duration);
    }
}
