/*
 * Settles a doll on a pole or rope: it slides to the nearest height between the two ends, leans,
 * and a Character also raises one arm. The side of the upper end on which the doll was dropped
 * picks the sign of the lean, the offset and the arm. The movements are tweens of the same
 * duration, stored on the doll so that a later action can kill them.
 */
#include "game/dolls/Vessel_Rope.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/dolls/Character.h"
#include "game/interaction/IChara.h"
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
    // Goods that are not a doll, or a rope without both end children, are left as they are.
    if (!inGoods->gameObject()->GetComponent<IChara>() || transform()->childCount() < 2) return;
    eng::Transform* doll = inGoods->transform();
    const eng::Vector3 local = doll->localPosition();
    const float top = transform()->GetChild(0)->localPosition().y;
    const float bottom = transform()->GetChild(1)->localPosition().y;
    // The ends are sorted because std::clamp needs low <= high. With ends at 2 and -1, a doll
    // dropped at 3 slides to 2.
    const float y = std::clamp(local.y, std::min(bottom, top), std::max(bottom, top));
    // Tweens still running would go on writing the same rotation and position against the new
    // ones.
    inGoods->rotateTween.Kill();
    inGoods->move_Tween.Kill();
    const bool fromLeft = transform()->GetChild(0)->localPosition().x > local.x;
    // Dropped at x -0.5 with the upper end at 0: side is 1, so the doll leans 22 degrees, rests at
    // x -0.15 and turns its rArm_Hand to 80.
    const float side = fromLeft ? 1.0f : -1.0f;
    inGoods->rotateTween = eng::DOLocalRotate(doll, {0, 0, kLean * side}, duration);
    inGoods->move_Tween = eng::DOLocalMove(doll, {-kSideOffset * side, y, local.z}, duration);
    // The hand on the pole's side reaches up; the skeletal doll has no hands of its own to turn.
    auto* chara = inGoods->GetComponent<Character>();
    CharaHandVessel* hand = chara ? (fromLeft ? chara->rArm_Hand : chara->lArm_Hand).get() : nullptr;
    if (!hand) return;
    eng::Tween& armTween = fromLeft ? chara->rArm_Tween : chara->lArm_Tween;
    armTween.Kill();
    armTween = eng::DOLocalRotate(hand->transform(), {0, 0, kReach * side}, duration);
}
