/*
 * Leads the horse between standing and lying by chaining animations: a tap plays dunqi or dunxia,
 * and each completion picks what follows, ending in hd or, by way of dunxia_hd, in shui. canClick
 * is off from the tap until that first animation completes. Separately, the seat's child events
 * start and stop a FollowBone routine that keeps the seat on bone chi1.
 */
#include "game/magic/DG_Horse.h"

#include "game/magic/BoneFollow.h"

void DG_Horse::Start() {
    MyCollButton::Start();
    horseUAC.Reset(GetComponentInChildren<eng::Armature>(true));
    if (horseUAC)
        horseUAC->AddEventListener(eng::AnimationEvent::kComplete,
                                   [this](const eng::AnimationEvent& e) { HorseUACFin(e.animationName); }, this);
    OnPressClick.Add(this, [this] { OnClick(); });
    if (horseSitVessel) {
        if (horseUAC) horseSitVessel->transform()->SetParent(horseUAC->transform(), true);
        horseSitVessel->onChildAdded.Add(this, [this](Goods*) { StartSeatFit(); });
        horseSitVessel->onChildRemoved.Add(this, [this](Goods*) { StopSeatFit(); });
    }
    if (toyCollect) toyCollectColl.Reset(toyCollect->GetComponent<eng::Collider2D>());
    if (toyCollectColl) toyCollectColl->set_enabled(isStandUp);
}

void DG_Horse::OnEnable() {
    // A doll already seated raises no new onChildAdded, so the routine is started again here.
    if (horseSitVessel && horseSitVessel->itemCount > 0) StartSeatFit();
}

void DG_Horse::OnClick() {
    if (!horseUAC) return;
    canClick = false;
    isStandUp = !isStandUp;
    if (isStandUp) {
        // The item's collider goes on as soon as the horse begins to rise, but goes off only when
        // dunxia has completed.
        if (toyCollectColl) toyCollectColl->set_enabled(true);
        horseUAC->Play("dunqi", 1);
    } else {
        horseUAC->Play("dunxia", 1);
    }
}

void DG_Horse::HorseUACFin(const std::string& animationName) {
    if (animationName == "dunqi") {
        horseUAC->Play("hd");
        canClick = true;
    } else if (animationName == "dunxia") {
        if (toyCollectColl) toyCollectColl->set_enabled(false);
        horseUAC->Play("dunxia_hd", 2);
        // Clicks are allowed again before dunxia_hd has played out, so a tap may cut it short with
        // dunqi.
        canClick = true;
    } else if (animationName == "dunxia_hd") {
        horseUAC->Play("shui");
    }
}

void DG_Horse::StartSeatFit() {
    // Stopped first, so that a lost handle cannot leave two routines moving the seat.
    StopSeatFit();
    if (horseSitVessel) seatFit_ = StartCoroutine(FollowBone(eng::Ref<eng::Transform>(horseSitVessel->transform()), horseUAC, "chi1"));
}

void DG_Horse::StopSeatFit() { StopCoroutine(seatFit_); }

void DG_Horse::Reflect(eng::FieldTable<DG_Horse>& t) {
    t.Inherit<MyCollButton>();
    t.Field("horseSitVessel", &DG_Horse::horseSitVessel)
        .Field("toyCollect", &DG_Horse::toyCollect)
        .Field("isStandUp", &DG_Horse::isStandUp);
}
