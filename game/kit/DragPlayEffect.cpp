#include "game/kit/DragPlayEffect.h"

#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/framework/DelayToInvoke.h"
#include "game/interaction/Goods.h"

void DragPlayEffect::Start() {
    if (part) {
        playRateOverTime = part->rateOverTime;
        playRateOverDistance = part->rateOverDistance;
    }
    SetRates(0, 0);
    goods.Reset(GetComponent<Goods>());
    if (!goods) return;
    goods->MyOnTouchDown.Add(this, [this] { OnDown(); });
    goods->MyOnTouchUp.Add(this, [this] { OnUp(); });
}

void DragPlayEffect::OnDown() {
    if (playSound != SoundType::none) sourceItem = AudioManager::Instance()->PlaySound(playSound, true);
    if (part) part->rateOverTime = playRateOverTime;
    // The distance rate comes a frame later, so the jump to the finger draws no streak.
    eng::Ref<DragPlayEffect> self(this);
    StartCoroutine(DelayToInvoke::DelayToInvokeFrame(
        [self] {
            if (self && self->part) self->part->rateOverDistance = self->playRateOverDistance;
        },
        1));
}

void DragPlayEffect::OnUp() {
    SetRates(0, 0);
    // The handle is dead once its player was taken over by another clip, which then plays on.
    if (sourceItem && sourceItem->audioname == eng::EnumName(playSound)) AudioManager::Instance()->StopSound(sourceItem);
    sourceItem = AudioSourceItemHandle();
}

void DragPlayEffect::SetRates(float overTime, float overDistance) {
    if (!part) return;
    part->rateOverTime = overTime;
    part->rateOverDistance = overDistance;
}

void DragPlayEffect::Reflect(eng::FieldTable<DragPlayEffect>& t) {
    t.Field("part", &DragPlayEffect::part).Field("playSound", &DragPlayEffect::playSound);
}
