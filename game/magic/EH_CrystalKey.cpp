/*
 * Switches off only the sprite renderer, not the object, so the key still receives the touch that
 * shows it again before the base class collects it.
 */
#include "game/magic/EH_CrystalKey.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"

void EH_CrystalKey::Reflect(eng::FieldTable<EH_CrystalKey>& t) { t.Inherit<ToyCollectInScene>(); }

void EH_CrystalKey::Init() {
    ToyCollectInScene::Init();
    SR.Reset(GetComponent<eng::SpriteRenderer>());
    if (SR) SR->set_enabled(false);
}

void EH_CrystalKey::TMouseDown() {
    if (SR) SR->set_enabled(true);
    ToyCollectInScene::TMouseDown();
}
