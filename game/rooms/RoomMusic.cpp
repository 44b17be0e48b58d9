/*
 * Finds the track by name alone, so a new room needs only a matching SoundType entry.
 */
#include "game/rooms/RoomMusic.h"

#include "game/interaction/MyGlobal.h"

SoundType RoomMusic() {
    const SceneNameType scene = MyGlobal::Instance()->ActiveScene_Enum;
    return eng::ParseEnum<SoundType>(eng::EnumName(scene) + "_Bg").value_or(SoundType::SelectRoom_Bg);
}
