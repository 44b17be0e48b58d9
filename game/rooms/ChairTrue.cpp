/*
 * Ties a looping part and an effect object to whether the seat is taken. Seated starts the sound,
 * enters it in the band if needClose is set, and shows the effect; Emptied undoes these steps.
 */
#include "game/rooms/ChairTrue.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/interaction/Goods.h"
#include "game/interaction/IChara.h"
#include "game/rooms/Band.h"

void ChairTrue::Start() {
    Chair::Start();
    onChildAdded.Add(this, [this](Goods* doll) { Seated(doll); });
    onChildRemoved.Add(this, [this](Goods*) { Emptied(); });
}

void ChairTrue::Seated(Goods* doll) {
    sourceItem = AudioManager::Instance()->PlaySound(soundType, true);
    if (needClose && sourceItem) {
        // Kept apart from sourceItem so that Emptied can hand Band::Leave the very player that
        // joined. It stays empty for a seat that is no band part, or when no player came back.
        bandPlayer_.Reset(sourceItem.get());
        Band::Join(sourceItem.get());
    }
    ShowEffect(true);
    if (auto* chara = dynamic_cast<IChara*>(doll); chara && needrotate) chara->ResetLimbsRotate();
}

void ChairTrue::Emptied() {
    Band::StopOwn(sourceItem, soundType);
    // Also a seat that is no band part brings the music back when no band part is left.
    Band::Leave(bandPlayer_.get());
    bandPlayer_.Reset();
    ShowEffect(false);
}

void ChairTrue::ShowEffect(bool on) {
    eng::Transform* parent = transform()->parent();
    // The effect is the child at index 1, so a parent with a single child has none to show.
    if (parent && parent->childCount() > 1) parent->GetChild(1)->gameObject()->SetActive(on);
}

void ChairTrue::Reflect(eng::FieldTable<ChairTrue>& t) {
    t.Inherit<Chair>()
        .Field("soundType", &ChairTrue::soundType)
        .Field("needrotate", &ChairTrue::needrotate)
        .Field("needClose", &ChairTrue::needClose);
}
