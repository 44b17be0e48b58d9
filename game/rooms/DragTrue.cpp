/*
 * Runs the carried toy's sound and effect from press to release; disabling the toy stops the sound
 * as well.
 */
#include "game/rooms/DragTrue.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/rooms/Band.h"

void DragTrue::ShowEffect(bool on) {
    // A toy without children simply has no effect to show.
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(on);
}

void DragTrue::MouseDown() {
    Toys::MouseDown();
    Band::StopOwn(sourceItem, soundType);
    // For SelectRoom_Bg no player is started and sourceItem keeps what it held.
    if (soundType != SoundType::SelectRoom_Bg) sourceItem = AudioManager::Instance()->PlaySound(soundType, true);
    ShowEffect(true);
}

void DragTrue::MouseUp() {
    Toys::MouseUp();
    ShowEffect(false);
    Band::StopOwn(sourceItem, soundType);
}

void DragTrue::OnDisable() {
    Toys::OnDisable();
    Band::StopOwn(sourceItem, soundType);
}

void DragTrue::Reflect(eng::FieldTable<DragTrue>& t) { t.Inherit<Toys>().Field("soundType", &DragTrue::soundType); }
