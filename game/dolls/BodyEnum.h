#pragma once
#include "engine/core/Enum.h"

// The dressable parts of a figure; each name is also the name of the part's sprite object.
ENG_ENUM(BodyEnum, int, CLArm = 0, CBody = 1, CRArm = 2, CLLeg = 3, CRLeg = 4, Cape = 5)

inline constexpr BodyEnum kAllBodyParts[] = {BodyEnum::CLArm, BodyEnum::CBody, BodyEnum::CRArm,
                                             BodyEnum::CLLeg, BodyEnum::CRLeg, BodyEnum::Cape};
