/*
 * Takes the baby from hungry to fed. Init wires the mouth and either shows the bubble or seats the
 * baby by its mother; Eat clears each item away and, on the first one, starts the flight whose end
 * reports to redDragon. isUnlock flips before that flight, so later bites start no second one.
 */
#include "game/quest/DD_LittleDragon.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/Goods.h"
#include "game/kit/LToolStates.h"
#include "game/kit/ToyCollect.h"
#include "game/quest/DD_RedDragon.h"
#include "game/quest/SmokePuff.h"

void DD_LittleDragon::Reflect(eng::FieldTable<DD_LittleDragon>& t) {
    t.Field("mouthVessel", &DD_LittleDragon::mouthVessel)
        .Field("backToMomLPos", &DD_LittleDragon::backToMomLPos)
        .Field("redDragon", &DD_LittleDragon::redDragon)
        .Field("hintBubble", &DD_LittleDragon::hintBubble);
}

void DD_LittleDragon::Awake() {
    bubble_.hintBubble = hintBubble;
    if (hintBubble) hintBubble->set_localScale({0, 0, 0});
}

void DD_LittleDragon::OnEnable() {
    // isUnlock starts out true, so enabling the baby before Init shows no bubble.
    if (!isUnlock) ShowHint(0);
}

void DD_LittleDragon::OnDisable() { HideHint(); }

void DD_LittleDragon::Init(bool fed, DD_RedDragon* mom) {
    redDragon.Reset(mom);
    isUnlock = fed;
    // Added for a fed baby too, which goes on eating.
    if (mouthVessel)
        mouthVessel->onChildAddedFin.Add(this, [this](Goods* g) {
            if (g) Eat(g);
        });
    if (!fed) {
        ShowHint(0);
        return;
    }
    if (!mom) return;
    transform()->SetParent(mom->transform());
    transform()->set_localPosition(backToMomLPos);
}

void DD_LittleDragon::Eat(Goods* g) {
    // Whatever it eats leaves the mouth, so that the mouth (often room for one) takes the next bite;
    // a quest item's drag proxy, hidden, is free again in its pool.
    g->OutVessel(true);
    if (auto* quest = dynamic_cast<ToyCollect*>(g)) LToolStates::Set(quest->lToolsEnum, LToolStatesEnum::WasUsed);
    else g->RebuildReset();
    g->gameObject()->SetActive(false);
    PlaySmokePuff(mouthVessel->transform()->position());
    if (isUnlock) return;
    isUnlock = true;
    HideHint();
    FlyToMother();
}

void DD_LittleDragon::FlyToMother() {
    if (!redDragon) return;
    // The seat is local to the mother, so she must be the parent before the move starts.
    transform()->SetParent(redDragon->transform());
    eng::Ref<DD_LittleDragon> self(this);
    // She is told on landing, kFlySeconds after the bite, not at the bite itself.
    eng::DOLocalMove(transform(), backToMomLPos, kFlySeconds).SetEase(eng::Ease::Linear).OnComplete([self] {
        if (self && self->redDragon) self->redDragon->UnlockADragon(self.get());
    });
}
