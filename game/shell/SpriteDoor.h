#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/SoundType.h"
#include "game/framework/DoorType.h"
#include "game/framework/SceneNameType.h"

// The picture swap both sprite doors share: the first tap opens a closed door, the next goes
// through; every arrival in the door's scene shows it closed again.
struct SpriteDoor {
    const eng::Ref<eng::GameObject>& openDoor;
    const eng::Ref<eng::GameObject>& closeDoor;

    // True when the door is open and the tap goes through.
    bool Tap(DoorType& door, SoundType openSound) const;
    void Arrive(DoorType& door, SceneNameType arrived, SceneNameType own) const;
};
