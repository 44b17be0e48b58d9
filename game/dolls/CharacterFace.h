#pragma once
#include "engine/core/Enum.h"

// The doll faces; each is an animation of the same name in the head's armature.
ENG_ENUM(CharacterFace, int, moren = 0, xiao = 1, chi = 2, shuijiao = 3, huazhuang = 4)
