#pragma once
#include "game/framework/SceneNameType.h"

// The analytics of the seven house rooms: enter, exit and time spent in each.
class RoomAnalytics {
public:
    // The exit of the room left (and its time) comes before the enter of the room arrived in.
    static void LogSwitch(SceneNameType previous, SceneNameType next);
};
