/*
 * Sets up a seat with one place and turns its child-added and child-removed events into leg poses
 * through IChara. CharacterSitDown is static and keeps no state, so other seats can share it.
 */
#include "game/dolls/Chair.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/IChara.h"
#include "game/framework/AudioManager.h"
#include "game/interaction/Goods.h"

Chair::Chair() {
    Mytitle = _MyTitleEnum::chair;
    onlyInclude = true;
    pointCount = 1;
    maxCount = 1;
}

void Chair::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [](Goods* g) { CharacterSitDown(g, true); });
    onChildRemoved.Add(this, [this](Goods* g) {
        // The sound plays for whatever leaves the seat, since the IChara test comes later.
        if (xialai) AudioManager::Instance()->PlaySound(SoundType::matongcl);
        CharacterSitDown(g, false);
    });
}

void Chair::CharacterSitDown(Goods* inGoods, bool isSitDown) {
    IChara* chara = inGoods ? inGoods->GetComponent<IChara>() : nullptr;
    if (!chara) return;
    if (isSitDown)
        chara->SitDown();
    else
        chara->ResetLimbsRotate();
}

void Chair::Reflect(eng::FieldTable<Chair>& t) {
    t.Inherit<Vessel>();
    t.Field("xialai", &Chair::xialai);
}
