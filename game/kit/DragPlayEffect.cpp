/*
 * Runs a particle trail and a looping sound while a Goods is held. Touch down restores the time
 * rate and starts the sound; a frame later SetRates switches on the distance emission that Update
 * works out by hand. Touch up turns both rates off and stops the sound.
 */
#include "game/kit/DragPlayEffect.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/framework/DelayToInvoke.h"
#include "game/interaction/Goods.h"

void DragPlayEffect::Start() {
    // The scene's rate has to be saved before SetRates(0, false) overwrites it.
    if (part) playRateOverTime = part->rateOverTime;
    SetRates(0, false);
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
            // A touch released within that frame must not switch the trail on again after OnUp,
            // hence the touchOn check.
            if (self && self->goods && self->goods->touchOn) self->SetRates(self->playRateOverTime, true);
        },
        1));
}

void DragPlayEffect::Update() {
    if (!emitByDistance_ || !part) return;
    const eng::Vector3 now = part->transform()->position();
    // Whole particles are emitted and the fraction is carried over, so slow drags still emit. At
    // 2.5 per unit, one unit emits 2 and keeps 0.5; the next unit makes 3.0 and emits 3.
    distanceCarry_ += playRateOverDistance * glm::distance(now, lastPos_);
    lastPos_ = now;
    const int n = static_cast<int>(distanceCarry_);
    distanceCarry_ -= static_cast<float>(n);
    if (n > 0) part->Emit(n);
}

void DragPlayEffect::OnUp() {
    SetRates(0, false);
    // The handle is dead once its player was taken over by another clip, which then plays on.
    if (sourceItem && sourceItem->audioname == eng::EnumName(playSound)) AudioManager::Instance()->StopSound(sourceItem);
    sourceItem = AudioSourceItemHandle();
}

// Restarts the distance count from the present position, so movement made while the trail was off
// emits nothing.
void DragPlayEffect::SetRates(float overTime, bool overDistance) {
    emitByDistance_ = overDistance;
    distanceCarry_ = 0;
    if (!part) return;
    part->rateOverTime = overTime;
    lastPos_ = part->transform()->position();
}

void DragPlayEffect::Reflect(eng::FieldTable<DragPlayEffect>& t) {
    t.Field("part", &DragPlayEffect::part)
        .Field("playSound", &DragPlayEffect::playSound)
        .Field("playRateOverDistance", &DragPlayEffect::playRateOverDistance);
}
