/*
 * Listens to onChildAdded and eases each new item to the local rotation and scale of point_Tf,
 * replacing its running rotation and scale tweens.
 */
#include "game/interaction/Vessel_PRS.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/Goods.h"

namespace {
constexpr float kPoseSeconds = 0.2f;
}

void Vessel_PRS::Start() {
    Vessel::Start();
    // Child 0 is taken once, at start; without a point, TakePose leaves items unchanged.
    if (transform()->childCount() > 0) point_Tf.Reset(transform()->GetChild(0));
    onChildAdded.Add(this, [this](Goods* g) { TakePose(g); });
}

void Vessel_PRS::TakePose(Goods* item) {
    if (!item || !point_Tf) return;
    item->rotateTween.Kill();
    item->scaleTween.Kill();
    item->rotateTween = eng::DOLocalRotate(item->transform(), point_Tf->localEulerAngles(), kPoseSeconds);
    item->scaleTween = eng::DOScale(item->transform(), point_Tf->localScale(), kPoseSeconds);
}

void Vessel_PRS::Reflect(eng::FieldTable<Vessel_PRS>& t) { t.Inherit<Vessel>(); }
