/*
 * Connects a tap on this button to a sprite door and, through it, to a scene change. Start needs a
 * DoorType on the same object and adds no listeners without one. It records the door's initial
 * state and the active scene, which each later LoadSceneDone event passes to Arrive along with the
 * scene just loaded.
 */
#include "game/shell/Main_OpenDoor.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/DontDestory.h"

void Main_OpenDoor::Reflect(eng::FieldTable<Main_OpenDoor>& t) {
    t.Inherit<MyCollButton>()
        .Field("openDoor_Sound", &Main_OpenDoor::openDoor_Sound)
        .Field("openDoor", &Main_OpenDoor::openDoor)
        .Field("closeDoor", &Main_OpenDoor::closeDoor);
}

void Main_OpenDoor::Start() {
    doorType.Reset(GetComponent<DoorType>());
    if (!doorType) {
        eng::Debug::LogError("Main_OpenDoor " + gameObject()->name() + " needs a DoorType");
        return;
    }
    startIsDoorOpen = doorType->isDoorOpen;
    nowSceneName = MyGlobal::Instance()->ActiveScene_Enum;
    OnPressClick.Add(this, [this] { DoorClick(); });
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType scene) {
        if (doorType) pictures().Arrive(*doorType, scene, nowSceneName);
    });
}

void Main_OpenDoor::DoorClick() {
    // The scene change is requested only when Tap returns true.
    if (doorType && pictures().Tap(*doorType, openDoor_Sound))
        DontDestory::Instance()->LoadSceneFakeAsync(doorType->nextSceneNameType, true);
}
