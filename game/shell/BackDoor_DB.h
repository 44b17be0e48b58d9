#pragma once
#include "game/shell/BackScene.h"
#include "game/shell/SkeletalDoor.h"

// A skeletal door that leads back.
class BackDoor_DB : public BackScene {
public:
    SkeletalDoor door;

    void Start() override;
    void OpenDoor();

    static void Reflect(eng::FieldTable<BackDoor_DB>& t);
};
