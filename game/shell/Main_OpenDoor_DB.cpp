#include "game/shell/Main_OpenDoor_DB.h"

#include "engine/core/GameObject.h"
#include "game/interaction/DontDestory.h"

void Main_OpenDoor_DB::Start() {
    door.Find(*this);
    MyOnTouchClick.Add(this, [this] { OpenDoor(); });
}

void Main_OpenDoor_DB::OpenDoor() {
    door.Tap([this] { DontDestory::Instance()->LoadSceneFakeAsync(door.doorType->nextSceneNameType, true); });
}
