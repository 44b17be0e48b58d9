#pragma once
#include "game/framework/SoundType.h"

// The music of the room shown now ("<scene>_Bg"), or the home screen's when the room has none.
SoundType RoomMusic();
