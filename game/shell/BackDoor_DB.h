#pragma once
#include "game/shell/BackScene.h"
#include "game/shell/SkeletalDoor.h"

// A skeletal door that leads back.
class BackDoor_DB : public BackScene {
public:
    SkeletalDoor door;

    void Start() override;
    void OpenDoor();

    static void Reflect(eng::FieldTable<BackDoor_DB>& t) {
        t.Inherit<BackScene>().Property<std::string>(
            "openDoorName", [](const BackDoor_DB& d) { return d.door.openDoorName; },
            [](BackDoor_DB& d, const std::string& v) { d.door.openDoorName = v; });
    }
};
