/*
 * Swaps a door's open and closed pictures and keeps its state in DoorType.
 */
#include "game/shell/SpriteDoor.h"

#include "game/framework/AudioManager.h"

bool SpriteDoor::Tap(DoorType& door, SoundType openSound) const {
    // Done before the state check, because Arrive shows the closed picture even when defaultIsOpen
    // leaves the door open.
    if (openDoor) openDoor->SetActive(true);
    if (door.isDoorOpen) return true;
    if (openSound != SoundType::none) AudioManager::Instance()->PlaySound(openSound, false);
    if (closeDoor) closeDoor->SetActive(false);
    door.isDoorOpen = true;
    return false;
}

void SpriteDoor::Arrive(DoorType& door, SceneNameType arrived, SceneNameType own) const {
    door.isDoorOpen = door.defaultIsOpen;
    if (arrived != own) return;
    if (openDoor) openDoor->SetActive(false);
    if (closeDoor) closeDoor->SetActive(true);
}
