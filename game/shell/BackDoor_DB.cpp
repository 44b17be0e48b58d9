#include "game/shell/BackDoor_DB.h"

#include "engine/core/GameObject.h"
#include "game/interaction/MyCollButton.h"

void BackDoor_DB::Start() {
    door.Find(*this);
    if (auto* button = GetComponent<MyCollButton>()) button->OnPressClick.Add(this, [this] { OpenDoor(); });
}

void BackDoor_DB::OpenDoor() {
    door.Tap([this] { GoBack(); });
}
