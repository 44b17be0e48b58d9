#pragma once
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/Ref.h"
#include "game/shell/BackScene.h"
#include "game/shell/DoorType.h"

// A skeletal door that leads back: the first tap plays its opening animation, later taps go
// through. An opened door stays open until the app quits.
class BackDoor_DB : public BackScene {
public:
    std::string openDoorName;
    std::string closeDoorName;
    eng::Ref<eng::Armature> UAC;
    eng::Ref<DoorType> doorType;
    SceneNameType nowSceneName = SceneNameType::None;

    void Start() override;
    void OpenDoor();

    static void Reflect(eng::FieldTable<BackDoor_DB>& t) {
        t.Inherit<BackScene>().Field("openDoorName", &BackDoor_DB::openDoorName);
    }
};
