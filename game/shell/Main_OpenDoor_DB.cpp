#include "game/shell/Main_OpenDoor_DB.h"

#include "engine/core/GameObject.h"
#include "game/interaction/MyGlobal.h"
#include "game/shell/DontDestory.h"

void Main_OpenDoor_DB::Start() {
    UAC.Reset(GetComponentInChildren<eng::Armature>(true));
    if (UAC) closeDoorName = UAC->lastAnimationName();
    doorType.Reset(GetComponent<DoorType>());
    nowSceneName = MyGlobal::Instance()->ActiveScene_Enum;
    MyOnTouchClick.Add(this, [this] { OpenDoor(); });
}

void Main_OpenDoor_DB::OpenDoor() {
    if (!doorType) return;
    if (doorType->isDoorOpen) DontDestory::Instance()->LoadSceneFakeAsync(doorType->nextSceneNameType, true);
    else if (UAC) UAC->FadeIn(openDoorName, -1, 1, 0);
    doorType->isDoorOpen = true;
}
