/*
 * Start runs door.Find on this object before it adds the tap listener; a tap then reaches
 * OpenDoor, which hands door.Tap the scene change as a callback, so the door decides whether it
 * runs.
 */
#include "game/shell/Main_OpenDoor_DB.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/DontDestory.h"

void Main_OpenDoor_DB::Start() {
    door.Find(*this);
    MyOnTouchClick.Add(this, [this] { OpenDoor(); });
}

void Main_OpenDoor_DB::OpenDoor() {
    door.Tap([this] { DontDestory::Instance()->LoadSceneFakeAsync(door.doorType->nextSceneNameType, true); });
}

void Main_OpenDoor_DB::Reflect(eng::FieldTable<Main_OpenDoor_DB>& t) {
    // The name lives inside door, so it is reflected through a getter and a setter.
    t.Inherit<TouchItem>().Property<std::string>(
        "openDoorName", [](const Main_OpenDoor_DB& d) { return d.door.openDoorName; },
        [](Main_OpenDoor_DB& d, const std::string& v) { d.door.openDoorName = v; });
}
