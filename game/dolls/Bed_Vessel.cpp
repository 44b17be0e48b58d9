/*
 * Lays a doll in the bed, puts it to sleep and wakes it again. HowDoInVessel moves the item to the
 * lying point, while the child-added and child-removed events drive DollArrived and DollLeft,
 * which mirror each other. The blanket is separate: a press on the linked button scales it,
 * whether or not the bed is taken.
 */
#include "game/dolls/Bed_Vessel.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/dolls/Character.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/OpenCloseShelf.h"
#include "game/interaction/MyCollButton.h"

namespace {
constexpr float kLieDownTime = 0.3f;
constexpr float kQuiltTime = 0.5f;
}  // namespace

Bed_Vessel::Bed_Vessel() {
    Mytitle = _MyTitleEnum::justCharacter;
    onlyInclude = true;
    pointCount = 1;
    maxCount = 1;
}

void Bed_Vessel::Start() {
    Vessel::Start();
    if (!z_Particle)
        if (eng::Transform* z = FindHelper::FindChild(transform(), "Z_Particle")) z_Particle.Reset(z->gameObject());
    onChildAdded.Add(this, [this](Goods* g) { DollArrived(g); });
    onChildRemoved.Add(this, [this](Goods* g) { DollLeft(g); });
    // A bed without a blanket is complete here and gets no press handler.
    if (!quilt) return;
    if (!myCollButton) myCollButton.Reset(GetComponent<MyCollButton>());
    if (myCollButton) myCollButton->OnPressClick.Add(this, [this] { ToggleQuilt(); });
}

// The drop position plays no part. With pointCount 1 the item goes to the first child's local
// pose, with 0 to the bed's own origin; otherwise its old tweens are stopped and nothing else
// happens.
void Bed_Vessel::HowDoInVessel(Goods* inGoods, const eng::Vector3&) {
    eng::Transform* t = inGoods->transform();
    inGoods->move_Tween.Kill();
    inGoods->rotateTween.Kill();
    eng::Transform* point = nullptr;
    if (pointCount == 1 && transform()->childCount() > 0) {
        point = transform()->GetChild(0);
        inGoods->move_Tween = eng::DOLocalMove(t, point->localPosition(), kLieDownTime);
        inGoods->rotateTween = eng::DOLocalRotate(t, point->localEulerAngles(), kLieDownTime);
    } else if (pointCount == 0) {
        point = transform();
        inGoods->move_Tween = eng::DOLocalMove(t, {0, 0, 0}, kLieDownTime);
        inGoods->rotateTween = eng::DOLocalRotate(t, transform()->localEulerAngles(), kLieDownTime);
    }
    if (!point) return;
    // The bed's own localPosition is measured in its parent's frame, so the bed's origin is given
    // as zero.
    const eng::Vector3 endLocal = point == transform() ? eng::Vector3{0, 0, 0} : point->localPosition();
    HitSth::SortingGoods(this, endLocal, inGoods);
}

// The effect and the cupboard react to whatever arrives; the face and body steps need a Character.
void Bed_Vessel::DollArrived(Goods* item) {
    if (z_Particle) z_Particle->SetActive(true);
    if (Character* doll = item ? item->GetComponent<Character>() : nullptr) {
        doll->ChangeFace(CharacterFace::shuijiao);
        doll->SetBodyVesselCanUse(false);
    }
    if (closeShelf) closeShelf->ChangeState(false);
}

void Bed_Vessel::DollLeft(Goods* item) {
    if (z_Particle) z_Particle->SetActive(false);
    if (Character* doll = item ? item->GetComponent<Character>() : nullptr) {
        doll->ChangeFace(CharacterFace::moren);
        doll->SetBodyVesselCanUse(true);
    }
    if (closeShelf) closeShelf->ChangeState(true);
}

void Bed_Vessel::ToggleQuilt() {
    // Presses during the half-second scaling are ignored, so isOpened can't flip again before the
    // blanket has settled.
    if (quiltMoving_) return;
    quiltMoving_ = true;
    // The closed scale is fixed at (1, 1, 1): with openScale (1, 0.3, 1) the first press from
    // closed shrinks y to 0.3 and the next restores it.
    const eng::Vector3 to = isOpened ? eng::Vector3{1, 1, 1} : openScale;
    isOpened = !isOpened;
    quiltTween_ = eng::DOScale(quilt.get(), to, kQuiltTime).OnComplete([this] { quiltMoving_ = false; });
}

void Bed_Vessel::Reflect(eng::FieldTable<Bed_Vessel>& t) {
    t.Inherit<Vessel>();
    t.Field("quilt", &Bed_Vessel::quilt);
    t.Field("openScale", &Bed_Vessel::openScale);
    t.Field("isOpened", &Bed_Vessel::isOpened);
    t.Field("myCollButton", &Bed_Vessel::myCollButton);
    t.Field("closeShelf", &Bed_Vessel::closeShelf);
    t.Field("z_Particle", &Bed_Vessel::z_Particle);
}
