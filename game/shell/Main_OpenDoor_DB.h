#pragma once
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/Ref.h"
#include "game/interaction/TouchItem.h"
#include "game/shell/DoorType.h"

// A skeletal door into another scene, tapped as a touch item: the first tap plays its opening
// animation, later taps go through. An opened door stays open until the app quits.
class Main_OpenDoor_DB : public TouchItem {
public:
    std::string openDoorName;
    std::string closeDoorName;
    eng::Ref<eng::Armature> UAC;
    eng::Ref<DoorType> doorType;
    SceneNameType nowSceneName = SceneNameType::None;

    void Start() override;
    void OpenDoor();

    static void Reflect(eng::FieldTable<Main_OpenDoor_DB>& t) {
        t.Inherit<TouchItem>().Field("openDoorName", &Main_OpenDoor_DB::openDoorName);
    }
};
