/*
 * Ties one sound to the press: started on pick-up, stopped on release or when the toy is disabled.
 */
#include "game/rooms/DragPlaysound.h"

#include "engine/core/FieldTable.h"
#include "game/framework/AudioManager.h"
#include "game/rooms/Band.h"

void DragPlaysound::MouseDown() {
    Toys::MouseDown();
    // Stopped before sourceItem is overwritten, or the earlier player could no longer be reached.
    Band::StopOwn(sourceItem, soundType);
    sourceItem = AudioManager::Instance()->PlaySound(soundType, true);
}

void DragPlaysound::MouseUp() {
    Toys::MouseUp();
    Band::StopOwn(sourceItem, soundType);
}

void DragPlaysound::OnDisable() {
    Toys::OnDisable();
    Band::StopOwn(sourceItem, soundType);
}

void DragPlaysound::Reflect(eng::FieldTable<DragPlaysound>& t) {
    t.Inherit<Toys>().Field("soundType", &DragPlaysound::soundType);
}
