#include "game/interaction/Toys.h"

#include <glm/geometric.hpp>

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/Vessel.h"

namespace {
constexpr float kZeroSq = 1e-10f;
constexpr float kStraightenSeconds = 0.5f;
constexpr float kPoseSeconds = 0.5f;

bool IsZero(const eng::Vector3& v) { return glm::dot(v, v) < kZeroSq; }
}  // namespace

void Toys::Reflect(eng::FieldTable<Toys>& t) {
    t.Inherit<Goods>();
    t.Field("DragRotateZ", &Toys::DragRotateZ).Field("rotate", &Toys::rotate).Field("movetotate", &Toys::movetotate);
}

void Toys::OnTouchDrag() {
    // Kept as the item's rotation tween, so that the pose of where it is put (a hat stand's tilt,
    // a hand's hold) replaces it instead of being turned straight again after the release.
    rotateTween.Kill();
    rotateTween = eng::DORotate(transform(), {0, 0, 0}, kStraightenSeconds);
    ToHitVesselOnDrag();
}

void Toys::ToHitVesselOnDrag() {
    hitSth()->_HitHand_OnDrag(this, hand_Tf);
    if (!hand_Tf && canInTrash) hitSth()->_HitVessel_OnDrag(this_Coll(), _MyTitleEnum::trash);
}

void Toys::MouseUp() {
    Goods::MouseUp();
    if (!parentVessel || parentVessel->Mytitle != _MyTitleEnum::characters_hand) return;
    if (!IsZero(rotate)) {
        rotateTween.Kill();
        rotateTween = eng::DOLocalRotate(transform(), rotate, kPoseSeconds);
    }
    if (!IsZero(movetotate)) {
        move_Tween.Kill();
        move_Tween = eng::DOLocalMove(transform(), movetotate, kPoseSeconds);
    }
}
