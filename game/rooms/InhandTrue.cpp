#include "game/rooms/InhandTrue.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/rooms/Band.h"

bool InhandTrue::InHand() const {
    const eng::Transform* parent = transform()->parent();
    return parent && parent->gameObject()->name() == kHandHolder;
}

void InhandTrue::ShowEffect(bool on) {
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(on);
}

void InhandTrue::MouseUp() {
    Toys::MouseUp();
    if (!InHand()) return;
    sourceItem = AudioManager::Instance()->PlaySound(soundType, true);
    ShowEffect(true);
    if (needClose && sourceItem) {
        bandPlayer_.Reset(sourceItem.get());
        Band::Join(sourceItem.get());
    }
}

void InhandTrue::MouseDown() {
    Toys::MouseDown();
    Band::StopOwn(sourceItem, soundType);
    // Out of the band whatever its player plays by now, so the band never waits on a stranger.
    Band::Leave(bandPlayer_.get());
    bandPlayer_.Reset();
    ShowEffect(false);
}

// A doll holding it comes back into view: the sound again, nothing else.
void InhandTrue::OnEnable() {
    Toys::OnEnable();
    if (InHand()) sourceItem = AudioManager::Instance()->PlaySound(soundType, true);
}

void InhandTrue::OnDisable() {
    Toys::OnDisable();
    Band::StopOwn(sourceItem, soundType);
}

void InhandTrue::Reflect(eng::FieldTable<InhandTrue>& t) {
    t.Inherit<Toys>().Field("soundType", &InhandTrue::soundType).Field("needClose", &InhandTrue::needClose);
}
