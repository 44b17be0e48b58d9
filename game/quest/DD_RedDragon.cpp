/*
 * Keeps the mother standing until both babies are fed, then makes her crouch and opens the ride on
 * her back. Two flags in the save data hold the progress. If both are set at Start, the crouched
 * state is put up directly; otherwise each baby reports to UnlockADragon, which saves and calls
 * Unlock once both are fed. The end of the crouch animation, in AnimationDone, then swaps the back
 * vessels.
 */
#include "game/quest/DD_RedDragon.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "game/framework/SaveReadInfo.h"

namespace {
void SetChildActive(eng::Transform* t, const char* name, bool on) {
    if (eng::Transform* c = t->Find(name)) c->gameObject()->SetActive(on);
}
}  // namespace

void DD_RedDragon::Reflect(eng::FieldTable<DD_RedDragon>& t) {
    t.Field("dragon1", &DD_RedDragon::dragon1)
        .Field("dragon2", &DD_RedDragon::dragon2)
        .Field("dragonMomBtn", &DD_RedDragon::dragonMomBtn)
        .Field("rideVessel", &DD_RedDragon::rideVessel)
        .Field("collectInScene", &DD_RedDragon::collectInScene);
}

bool DD_RedDragon::BothFed() const {
    const MyDataInfo& data = SaveReadInfo::Instance()->DataInfo();
    return data.isUnlockDragon1 && data.isUnlockDragon2;
}

void DD_RedDragon::Start() {
    UAC.Reset(gameObject()->GetComponentInChildren<eng::Armature>());
    if (UAC)
        UAC->AddEventListener(
            eng::AnimationEvent::kComplete, [this](const eng::AnimationEvent& e) { AnimationDone(e.animationName); }, this);
    if (dragonMomBtn) dragonMomBtn->OnPressClick.Add(this, [this] { Bristle(); });
    const MyDataInfo& data = SaveReadInfo::Instance()->DataInfo();
    // Comes before the early return below, since fed babies also need their seat and a working
    // mouth.
    if (dragon2) dragon2->Init(data.isUnlockDragon2, this);
    if (dragon1) dragon1->Init(data.isUnlockDragon1, this);
    const bool fed = BothFed();
    if (collectInScene) collectInScene->SetCanDrag(fed);
    if (!fed) return;
    if (dragonMomBtn) dragonMomBtn->gameObject()->SetActive(false);
    // Goes straight to the crouched idle. The crouch itself is skipped, and with it the complete
    // event that swaps the vessels, so the swap is called here.
    if (UAC) UAC->Play("dunxia_hd", 0);
    SwapBackVessels();
    OpenBack();
}

void DD_RedDragon::UnlockADragon(DD_LittleDragon* baby) {
    MyDataInfo& data = SaveReadInfo::Instance()->DataInfo();
    if (baby == dragon1.get()) data.isUnlockDragon1 = true;
    else if (baby == dragon2.get()) data.isUnlockDragon2 = true;
    // Written after each baby, so one fed baby is kept even if the game ends before the other is
    // fed.
    SaveReadInfo::Instance()->CreateJson();
    if (BothFed()) Unlock();
}

void DD_RedDragon::Unlock() {
    if (dragonMomBtn) dragonMomBtn->gameObject()->SetActive(false);
    if (UAC) UAC->FadeIn("dunxia", kFadeSeconds, 1);
    OpenBack();
    if (collectInScene) collectInScene->SetCanDrag(true);
}

void DD_RedDragon::OpenBack() {
    // The new order applies from the start of the crouch, not from its end.
    if (eng::SortingGroup* group = GetComponent<eng::SortingGroup>()) group->sortingOrder = kCrouchedSortingOrder;
    if (!rideVessel) return;
    if (UAC) rideVessel->transform()->SetParent(UAC->transform());
    rideVessel->gameObject()->SetActive(true);
}

void DD_RedDragon::SwapBackVessels() {
    SetChildActive(transform(), "upVessel", false);
    SetChildActive(transform(), "downVessel", true);
}

void DD_RedDragon::Bristle() {
    // canClick doubles as a lock: it stays false until the animation completes, so more presses
    // cannot restart it.
    if (!dragonMomBtn || !dragonMomBtn->canClick) return;
    dragonMomBtn->canClick = false;
    if (UAC) UAC->FadeIn("shengqi", kFadeSeconds, 1);
}

void DD_RedDragon::AnimationDone(const std::string& name) {
    if (name == "shengqi") {
        // Only a standing mother goes back to her idle: the crouch may have begun meanwhile.
        if (BothFed()) return;
        if (dragonMomBtn) dragonMomBtn->canClick = true;
        if (UAC) UAC->FadeIn("hd", kFadeSeconds, 0);
    } else if (name == "dunxia") {
        if (UAC) UAC->FadeIn("dunxia_hd", kFadeSeconds, 0);
        // Waits for the end of the crouch, while Unlock has already shown rideVessel at its start.
        SwapBackVessels();
    }
}
