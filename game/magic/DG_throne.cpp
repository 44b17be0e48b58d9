/*
 * Moves the throne from a locked look to a usable one when the crown is placed, or starts it there
 * if the Crown tool was used before. CrownAdded commits the change and CrownLanded shows it after
 * the landing, so between the two isUnlock is already true while the toys and the chair are still
 * shut. The stream tweens are kept in colorTfMoveTweens_, which OnDisable pauses and AfterEnabled
 * resumes; a locked throne shows its hint on enabling instead.
 */
#include "game/magic/DG_throne.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"
#include "game/kit/LToolStates.h"

void DG_throne::Reflect(eng::FieldTable<DG_throne>& t) {
    t.Field("chair", &DG_throne::chair)
        .Field("crownVessel", &DG_throne::crownVessel)
        .Field("pinkToys", &DG_throne::pinkToys)
        .Field("blueCrystal_ToyColl", &DG_throne::blueCrystal_ToyColl)
        .Field("hintBubble", &DG_throne::hintBubble)
        .Field("colorTfs", &DG_throne::colorTfs);
}

void DG_throne::Start() {
    isUnlock = LToolStates::Get(LToolsEnum::Crown) == LToolStatesEnum::WasUsed;
    if (pinkToys) pinkUAC_.Reset(pinkToys->GetComponentInChildren<eng::Armature>(true));
    bubble_.hintBubble = hintBubble;
    if (isUnlock) {
        // Only a throne still waiting for its crown listens to the receptor, so the streams are
        // started either here or in CrownLanded.
        StartColorTween();
    } else if (crownVessel) {
        crownVessel->onChildAdded.Add(this, [this](Goods* crown) { CrownAdded(crown); });
        crownVessel->onChildAddedFin.Add(this, [this](Goods*) { CrownLanded(); });
    }
    SetLook(isUnlock ? 1 : 0);
    SetUsable(isUnlock);
    if (hintBubble) hintBubble->set_localScale(eng::Vector3(0, 0, 1));
}

void DG_throne::SetLook(int display) {
    eng::Slot* slot = pinkUAC_ ? pinkUAC_->GetSlot(kLookSlot) : nullptr;
    // Look 1 needs at least two displays in the slot; with only one, the current look stays.
    if (slot && display < slot->displayCount()) slot->set_displayIndex(display);
}

void DG_throne::SetUsable(bool usable) {
    if (pinkToys) pinkToys->SetCanDrag(usable);
    if (chair) chair->SetVesselCanUse(usable);
    // The receptor is shown just when the throne is not usable, the reverse of the toys and the
    // chair.
    if (crownVessel) crownVessel->gameObject()->SetActive(!usable);
}

void DG_throne::StartColorTween() {
    for (const eng::Ref<eng::Transform>& stream : colorTfs) {
        if (!stream) continue;
        // Loops without end, jumping back to the starting point each round; the handle is kept for
        // pausing.
        colorTfMoveTweens_.push_back(eng::DOLocalMove(stream.get(), kStreamEnd, kStreamSeconds)
                                         .SetEase(eng::Ease::Linear)
                                         .SetLoops(-1, eng::LoopType::Restart));
    }
}

void DG_throne::ShowHint(float delay) { bubble_.ShowHint(delay); }

void DG_throne::HideHint() { bubble_.HideHint(); }

// Run on the shared host, so that leaving the place within those frames still starts or resumes.
void DG_throne::OnEnable() {
    eng::Ref<DG_throne> self(this);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeFrame(
        [self] {
            if (self) self->AfterEnabled();
        },
        kEnableDelayFrames));
}

void DG_throne::AfterEnabled() {
    if (!isUnlock) {
        ShowHint(0);
        return;
    }
    // Between CrownAdded and CrownLanded the list is still empty, so an unlocked throne may have
    // nothing to resume yet.
    for (eng::Tween& tween : colorTfMoveTweens_) tween.Play();
}

void DG_throne::OnDisable() {
    HideHint();
    for (eng::Tween& tween : colorTfMoveTweens_) tween.Pause();
}

// The crown proxy and the receptor are shut at once, so the crown cannot be picked up again or
// dropped a second time while it settles.
void DG_throne::CrownAdded(Goods* crown) {
    if (isUnlock) return;
    isUnlock = true;
    if (crown) crown->SetCanDrag(false);
    if (crownVessel) crownVessel->SetVesselCanUse(false);
    if (transform()->childCount() > 0)
        if (eng::GameObject* effect = MyGlobal::Instance()->StarColor_Effect())
            GameObjectPool::Instance()->CreateObject(effect, transform()->GetChild(0)->position());
    // Recorded before the landing, so a later Start that reads this state finds the throne
    // unlocked even if the crown never finished settling.
    LToolStates::Set(LToolsEnum::Crown, LToolStatesEnum::WasUsed);
    HideHint();
}

void DG_throne::CrownLanded() {
    SetLook(1);
    if (blueCrystal_ToyColl) blueCrystal_ToyColl->gameObject()->SetActive(true);
    StartColorTween();
    eng::Ref<ToyCollectInScene> crystal = blueCrystal_ToyColl;
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeFrame(
        [crystal] {
            // Some frames after the crystal is activated this stands in for a tap on it, unless it
            // or a parent has been switched off meanwhile.
            if (crystal && crystal->gameObject()->activeInHierarchy()) crystal->TMouseDown();
        },
        kCrystalDelayFrames));
    SetUsable(true);
}
