#include "game/shell/BackDoor_DB.h"

#include "engine/core/GameObject.h"
#include "game/interaction/MyGlobal.h"
#include "game/shell/MyCollButton.h"

void BackDoor_DB::Start() {
    UAC.Reset(GetComponentInChildren<eng::Armature>(true));
    if (UAC) closeDoorName = UAC->lastAnimationName();
    doorType.Reset(GetComponent<DoorType>());
    nowSceneName = MyGlobal::Instance()->ActiveScene_Enum;
    if (auto* button = GetComponent<MyCollButton>()) button->OnPressClick.Add(this, [this] { OpenDoor(); });
}

void BackDoor_DB::OpenDoor() {
    if (!doorType) return;
    if (doorType->isDoorOpen) GoBack();
    else if (UAC) UAC->FadeIn(openDoorName, -1, 1, 0);
    doorType->isDoorOpen = true;
}
