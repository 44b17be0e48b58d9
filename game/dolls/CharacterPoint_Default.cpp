/*
 * Subscribes to the scene-loaded event and, when it comes, looks for the named doll in the tray's
 * row and puts it at this object's position in parentVessel.
 */
#include "game/dolls/CharacterPoint_Default.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/dolls/BanShi.h"
#include "game/dolls/FitScroll.h"
#include "game/interaction/IChara.h"
#include "game/framework/FindHelper.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/Vessel.h"

void CharacterPoint_Default::Start() {
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType scene) { CharaInScene(scene); });
}

// The scene argument is ignored: whichever scene's load is reported, the handler runs.
void CharacterPoint_Default::CharaInScene(SceneNameType) {
    // Each lookup hands nullptr on to the next, so a missing tray, row or doll ends in no
    // placement rather than a failure.
    BanShi* tray = BanShi::HasInstance() ? BanShi::Instance() : eng::FindObjectOfType<BanShi>();
    FitScroll* row = tray ? tray->fitScroll() : nullptr;
    eng::Transform* found = row ? FindHelper::FindChild(row->transform(), charaName) : nullptr;
    eng::Debug::Log("CharacterPoint_Default " + charaName + " -> " + (found ? found->gameObject()->name() : "none"));
    if (IChara* doll = found ? found->gameObject()->GetComponent<IChara>() : nullptr)
        doll->PutInScene(transform()->position(), parentVessel.get());
    // The marker goes even when no doll was found, so a doll that was off the tray is not placed
    // by it later.
    eng::Destroy(gameObject());
}

void CharacterPoint_Default::Reflect(eng::FieldTable<CharacterPoint_Default>& t) {
    t.Field("parentVessel", &CharacterPoint_Default::parentVessel);
    t.Field("charaName", &CharacterPoint_Default::charaName);
}
