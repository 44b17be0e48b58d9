#pragma once
#include "game/interaction/TouchItem.h"
#include "game/shell/SkeletalDoor.h"

// A skeletal door into another scene, tapped as a touch item.
class Main_OpenDoor_DB : public TouchItem {
public:
    SkeletalDoor door;

    void Start() override;
    void OpenDoor();

    static void Reflect(eng::FieldTable<Main_OpenDoor_DB>& t);
};
