/*
 * Runs the fire, the sound loop and the turning of food for a grill. Start hooks OnAdded and
 * OnRemoved to the vessel's child events, and these use itemCount to tell the first food from
 * later ones and the last removal from earlier ones. sourceItem holds the playing loop, and an
 * empty handle means none is running.
 */
#include "game/interaction/BBQVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/interaction/Food.h"

namespace {
constexpr float kTurnSeconds = 0.5f;
constexpr float kOnItsSide = 90;
}  // namespace

void BBQVessel::Reflect(eng::FieldTable<BBQVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("mypartic", &BBQVessel::mypartic);
}

void BBQVessel::Start() {
    Vessel::Start();
    // An empty grill is cold: the fire starts with the first food (OnAdded), not with the room.
    if (mypartic) {
        if (itemCount > 0) mypartic->Play();
        else mypartic->Stop(true);
    }
    onChildAdded.Add(this, [this](Goods*) { OnAdded(); });
    onChildRemoved.Add(this, [this](Goods*) { OnRemoved(); });
}

void BBQVessel::OnAdded() {
    // A swap on a full grill counts 2 -> 1 -> back; the loop already playing is kept.
    if (itemCount != 1 || sourceItem) return;
    PlayLoop();
    if (mypartic) mypartic->Play();
}

void BBQVessel::OnRemoved() {
    if (itemCount != 0) return;
    StopLoop();
    if (mypartic) mypartic->Stop();
}

void BBQVessel::OnEnable() {
    Vessel::OnEnable();
    // OnDisable stopped the loop, so a grill that still holds food has to start it again here.
    if (itemCount > 0) PlayLoop();
}

void BBQVessel::OnDisable() {
    Vessel::OnDisable();
    StopLoop();
}

void BBQVessel::PlayLoop() {
    if (!sourceItem) sourceItem = AudioManager::Instance()->PlaySound(SoundType::bbq, true);
}

void BBQVessel::StopLoop() {
    // The handle's player is stopped only while it still carries the "bbq" sound, so a player
    // since given another sound is left alone. The handle is cleared in both cases.
    if (sourceItem && sourceItem->audioname == "bbq") AudioManager::Instance()->StopSound(sourceItem);
    sourceItem = AudioSourceItemHandle();
}

void BBQVessel::Turn(Goods* item, float z) {
    auto* food = dynamic_cast<Food*>(item);
    if (!food || !food->needRotate) return;
    // A turn still running is ended first, otherwise two tweens would drive the same rotation when
    // food is put down and lifted within half a second.
    food->rotateTween.Kill();
    food->rotateTween = eng::DOLocalRotate(food->transform(), {0, 0, z}, kTurnSeconds);
}

Goods* BBQVessel::PutInSth(Goods* inGoods) {
    Turn(inGoods, kOnItsSide);
    return Vessel::PutInSth(inGoods);
}

void BBQVessel::GetOutVessel(Goods* outGoods) {
    Vessel::GetOutVessel(outGoods);
    Turn(outGoods, 0);
}
