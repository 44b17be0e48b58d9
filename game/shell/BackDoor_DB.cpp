/*
 * Joins a SkeletalDoor to a collider button: a press taps the door, which receives GoBack as its
 * follow-up.
 */
#include "game/shell/BackDoor_DB.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/MyCollButton.h"

void BackDoor_DB::Start() {
    door.Find(*this);
    if (auto* button = GetComponent<MyCollButton>()) button->OnPressClick.Add(this, [this] { OpenDoor(); });
}

void BackDoor_DB::OpenDoor() {
    door.Tap([this] { GoBack(); });
}

void BackDoor_DB::Reflect(eng::FieldTable<BackDoor_DB>& t) {
    // The name lives inside the door member, so it is exposed through a getter and setter instead
    // of a plain field.
    t.Inherit<BackScene>().Property<std::string>(
        "openDoorName", [](const BackDoor_DB& d) { return d.door.openDoorName; },
        [](BackDoor_DB& d, const std::string& v) { d.door.openDoorName = v; });
}
