#include "game/quest/DD_LittleDragon.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/Goods.h"
#include "game/quest/DD_RedDragon.h"
#include "game/quest/SmokePuff.h"

void DD_LittleDragon::Reflect(eng::FieldTable<DD_LittleDragon>& t) {
    t.Field("mouthVessel", &DD_LittleDragon::mouthVessel)
        .Field("backToMomLPos", &DD_LittleDragon::backToMomLPos)
        .Field("redDragon", &DD_LittleDragon::redDragon);
}

void DD_LittleDragon::Init(bool fed, DD_RedDragon* mom) {
    redDragon.Reset(mom);
    isUnlock = fed;
    if (mouthVessel)
        mouthVessel->onChildAddedFin.Add(this, [this](Goods* g) {
            if (g) Eat(g);
        });
    if (!fed || !mom) return;
    transform()->SetParent(mom->transform());
    transform()->set_localPosition(backToMomLPos);
}

void DD_LittleDragon::Eat(Goods* g) {
    g->OutVessel(true);
    g->RebuildReset();
    g->gameObject()->SetActive(false);
    PlaySmokePuff(mouthVessel->transform()->position());
    if (isUnlock) return;
    isUnlock = true;
    if (!redDragon) return;
    transform()->SetParent(redDragon->transform());
    eng::Ref<DD_LittleDragon> self(this);
    eng::DOLocalMove(transform(), backToMomLPos, kFlySeconds).SetEase(eng::Ease::Linear).OnComplete([self] {
        if (self && self->redDragon) self->redDragon->UnlockADragon(self.get());
    });
}
