#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "game/framework/SceneNameType.h"

// The door data that scene doors and door receptors share.
class DoorType : public eng::Behaviour {
public:
    SceneNameType nextSceneNameType = SceneNameType::None;
    bool isDoorOpen = false;
    bool defaultIsOpen = false;

    static void Reflect(eng::FieldTable<DoorType>& t);
};
