/*
 * Keeps the box bobbing while it is enabled and draws each added item to its centre line. The bob
 * is built paused in Awake, and OnEnable and OnDisable play and pause it. The pull is started by
 * onChildAdded, which Start hooks up.
 */
#include "game/magic/UL_WaterBoxVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyConst.h"
#include "game/interaction/Goods.h"

void UL_WaterBoxVessel::Reflect(eng::FieldTable<UL_WaterBoxVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("endLY", &UL_WaterBoxVessel::endLY);
}

void UL_WaterBoxVessel::Awake() {
    moveYTween = eng::DOLocalMoveY(transform(), endLY, kBobSeconds)
                     .SetEase(eng::Ease::InOutSine)
                     .SetLoops(-1, eng::LoopType::Yoyo)
                     .Pause();
}

void UL_WaterBoxVessel::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [this](Goods* item) { PullIn(item); });
}

void UL_WaterBoxVessel::OnEnable() {
    Vessel::OnEnable();
    moveYTween.Play();
}

void UL_WaterBoxVessel::OnDisable() {
    Vessel::OnDisable();
    moveYTween.Pause();
}

// The item arrives still at its carried size, so its hanging depth is its collider's height at
// rest: the carried height over the drag scale.
void UL_WaterBoxVessel::PullIn(Goods* item) {
    if (!item) return;
    // Tweens left from an earlier move would fight the pull over the same x and y.
    item->moveX_Tween.Kill();
    item->moveY_Tween.Kill();
    eng::Transform* t = item->transform();
    const eng::BoxCollider* box = item->this_Coll();
    // With extents of 0.6 and a drag scale of 1.2, the item hangs at local y -0.5; without a
    // collider it goes to 0.
    const float hang = box ? box->bounds().extents().y / MyConst::dragScale : 0;
    item->moveX_Tween = eng::DOLocalMoveX(t, 0, kPullSeconds);
    item->moveY_Tween = eng::DOLocalMoveY(t, -hang, kPullSeconds);
}
