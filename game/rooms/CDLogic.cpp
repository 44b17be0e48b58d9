/*
 * Turns a tap on a record into its music and a notice to the MusicManager above it, and swings the
 * arm when BeginMove or EndMove is called. Both swings share the handle arm_, so each kills the
 * one before it and two tweens never pull at the arm together. The turning child is started or
 * paused when a swing completes, not when it begins.
 */
#include "game/rooms/CDLogic.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/rooms/MusicManager.h"
#include "game/rooms/RoomMusic.h"

void CDLogic::Start() {
    musicManager.Reset(GetComponentInParent<MusicManager>());
    if (transform()->childCount() > 0) zhizhen.Reset(transform()->GetChild(0));
    if (transform()->childCount() > 1) tweener.Reset(transform()->GetChild(1)->gameObject()->GetComponent<eng::TweenAnimation>());
    collButton.Reset(GetComponent<MyCollButton>());
    if (collButton) collButton->OnPressClick.Add(this, [this] { OnClick(); });
}

void CDLogic::OnClick() {
    AudioManager::Instance()->PlayMusic(soundType);
    if (musicManager) musicManager->ChangeCD(this);
}

void CDLogic::BeginMove() {
    if (!zhizhen) return;
    arm_.Kill();
    arm_ = eng::DORotate(zhizhen.get(), {0, 0, 0}, kArmSeconds).OnComplete([self = eng::Ref<CDLogic>(this)] {
        if (self && self->tweener) self->tweener->DOPlay();
    });
}

void CDLogic::EndMove(bool back) {
    // Comes before the arm check, so a record without an arm still brings the room's music back.
    if (back) AudioManager::Instance()->PlayMusic(RoomMusic());
    if (!zhizhen) return;
    arm_.Kill();
    arm_ = eng::DORotate(zhizhen.get(), {0, 0, kArmUpDegrees}, kArmSeconds).OnComplete([self = eng::Ref<CDLogic>(this)] {
        if (self && self->tweener) self->tweener->DOPause();
    });
}

void CDLogic::Reflect(eng::FieldTable<CDLogic>& t) { t.Field("soundType", &CDLogic::soundType); }
