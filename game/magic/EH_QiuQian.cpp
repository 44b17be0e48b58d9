/*
 * Keeps a bone-following routine running while the seat is enabled and occupied. Adding a doll
 * starts it, removing one stops it and resets the swing, and disabling stops it without a reset.
 */
#include "game/magic/EH_QiuQian.h"

#include "game/framework/CoroutineUtils.h"
#include "game/magic/BoneFollow.h"

void EH_QiuQian::Start() {
    Chair::Start();
    startLPos = transform()->localPosition();
    onChildAdded.Add(this, [this](Goods*) { StartSwing(); });
    onChildRemoved.Add(this, [this](Goods*) { StopDoll(); });
}

void EH_QiuQian::OnEnable() {
    Chair::OnEnable();
    // OnDisable stopped the routine, so a seat that still holds a doll has to start it again.
    if (itemCount > 0) StartSwing();
}

void EH_QiuQian::OnDisable() {
    Chair::OnDisable();
    StopSwing();
}

void EH_QiuQian::StartSwing() {
    // A routine left running would make two followers fight over the seat.
    StopSwing();
    if (UAC) UAC->Play("hd");
    animCoro = CoroutineUtils::StartCoroutine_z(FollowBone(eng::Ref<eng::Transform>(transform()), UAC, "di1"));
}

void EH_QiuQian::StopSwing() { CoroutineUtils::StopCorounine_z(animCoro); }

void EH_QiuQian::StopDoll() {
    // Stopped before the reset, or the follower could pull the seat off its start place again.
    StopSwing();
    if (UAC) UAC->GotoAndStopByProgress("hd", 0);
    transform()->set_localPosition(startLPos);
}

void EH_QiuQian::Reflect(eng::FieldTable<EH_QiuQian>& t) {
    t.Inherit<Chair>();
    t.Field("UAC", &EH_QiuQian::UAC);
}
