/*
 * Sends a doll through a door by way of the receptor's own child-added event. CanInVessel admits
 * only items with an IChara, and SendThrough then starts the scene load and the ParkInTray
 * coroutine side by side. The coroutine takes the doll out of the door after a short wait and puts
 * it away.
 */
#include "game/kit/DragInDoor.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"
#include "game/interaction/IChara.h"
#include "game/interaction/Goods.h"
#include "game/interaction/DontDestory.h"
#include "game/framework/DoorType.h"

namespace {
constexpr float kParkDelay = 0.5f;

IChara* DollOf(Goods* item) { return item ? item->gameObject()->GetComponent<IChara>() : nullptr; }
}  // namespace

DragInDoor::DragInDoor() {
    Mytitle = _MyTitleEnum::door;
    onlyInclude = true;
    putInEase.reset();
}

void DragInDoor::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [this](Goods* item) { SendThrough(item); });
}

// The doll test comes first, so a null item is refused before the base class sees it.
bool DragInDoor::CanInVessel(Goods* inGoods) { return DollOf(inGoods) && Vessel::CanInVessel(inGoods); }

void DragInDoor::SendThrough(Goods* doll) {
    IChara* chara = DollOf(doll);
    if (!chara) return;
    const DoorType* door = gameObject()->GetComponent<DoorType>();
    // Without a destination the doll simply stays in the door: no flag is set and no load starts.
    if (!door || door->nextSceneNameType == SceneNameType::None) {
        eng::Debug::LogWarning("DragInDoor on " + gameObject()->name() + ": no DoorType with a scene behind it");
        return;
    }
    chara->set_isThroughDoor(true);
    DontDestory::Instance()->LoadSceneFakeAsync(door->nextSceneNameType, true);
    StartCoroutine(ParkInTray(eng::Ref<Goods>(doll)));
}

// The doll is held by a Ref and looked up again after the wait, because it may be gone by then.
eng::Routine DragInDoor::ParkInTray(eng::Ref<Goods> doll) {
    co_await eng::WaitForSeconds(kParkDelay);
    IChara* chara = DollOf(doll.get());
    if (!chara) co_return;
    // Leaving the door keeps its count equal to what it holds.
    doll->OutVessel(true);
    chara->PutInBanShi();
}

void DragInDoor::Reflect(eng::FieldTable<DragInDoor>& t) { t.Inherit<Vessel>(); }
