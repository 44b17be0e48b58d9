#pragma once
#include <functional>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/DoorType.h"

// What a skeletal door keeps, whatever it leads to: its armature, the door data and the scene it
// stands in. The first tap plays the opening animation, later taps go through; an opened door stays
// open until the app quits.
struct SkeletalDoor {
    std::string openDoorName;
    std::string closeDoorName;
    eng::Ref<eng::Armature> UAC;
    eng::Ref<DoorType> doorType;
    SceneNameType nowSceneName = SceneNameType::None;

    // Finds the armature below the door and the door data on it.
    void Find(eng::Component& door);
    void Tap(const std::function<void()>& goThrough);
};
