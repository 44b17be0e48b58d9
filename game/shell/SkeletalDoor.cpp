/*
 * Looks up a skeletal door's parts and decides whether a tap opens it or goes through.
 */
#include "game/shell/SkeletalDoor.h"

#include "engine/core/GameObject.h"
#include "game/interaction/MyGlobal.h"

void SkeletalDoor::Find(eng::Component& door) {
    UAC.Reset(door.GetComponentInChildren<eng::Armature>(true));
    if (UAC) closeDoorName = UAC->lastAnimationName();
    doorType.Reset(door.GetComponent<DoorType>());
    nowSceneName = MyGlobal::Instance()->ActiveScene_Enum;
}

void SkeletalDoor::Tap(const std::function<void()>& goThrough) {
    if (!doorType) return;
    if (doorType->isDoorOpen) goThrough();
    else if (UAC) UAC->FadeIn(openDoorName, -1, 1, 0);
    // Set at the tap, not at the animation's end, so a second tap during the opening already goes
    // through.
    doorType->isDoorOpen = true;
}
