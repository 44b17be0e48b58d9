#pragma once
#include <string>

#include "game/framework/MyID.h"

// The game's shared constants.
class MyConst {
public:
    static constexpr int DragAddSorting = 500;  // sorting order of a dragged item
    static constexpr float dragScale = 1.2f;    // scale factor of a dragged item
    // Prefix of the resource paths of scene objects, the doll tray and flower templates.
    static inline const std::string MY_ResourcesPath;
    // The app's package id in the stores.
    static constexpr const char* kPackageId = "com.playhouse.pretendplay";

    // The advertisement and store ids, read from their settings resource on first use.
    static const MyID& MyGameId() {
        static const MyID ids = MyID::Load();
        return ids;
    }
};
